#include "content/Content.h"

#include "content/level/LevelTemplates.h"
#include "content/scenes/MainScene.h"
#include "content/sounds/GameSounds.h"
#include "engine/scene/Scene.h"

namespace julienne::content {

void RegisterAll() {
    // One line for each area.
    RegisterSounds();
    RegisterMainScene();
    RegisterLevels();
}

void StartGame() {
    RegisterAll();
    Scene::Current().LoadNow("SampleScene");
}

}  // namespace julienne::content
