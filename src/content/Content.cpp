#include "content/Content.h"

#include "content/level/LevelTemplates.h"
#include "content/popups/RateUsPopup.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/MainScene.h"
#include "content/shell/Shell.h"
#include "content/sounds/GameSounds.h"
#include "content/stations/FryingPanTemplates.h"
#include "engine/scene/Scene.h"
#include "foundation/app/BraskKitApp.h"

namespace julienne::content {

void RegisterAll() {
    // One line for each area.
    RegisterSounds();
    RegisterLoadingScene();
    RegisterShell();
    RegisterMainScene();
    RegisterRateUsPopup();
    RegisterLevels();
    RegisterFryingPan();
}

void StartGame() {
    RegisterAll();
    // Before the first scene.
    BraskKitApp::init();
    Scene::Current().LoadNow(kLoadingScene);
}

}  // namespace julienne::content
