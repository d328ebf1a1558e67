#include "content/Content.h"

#include "content/cutting/IngredientTemplates.h"
#include "content/fridge/FridgeTemplates.h"
#include "content/level/LevelTemplates.h"
#include "content/popups/RateUsPopup.h"
#include "content/popups/SurpriseBoxPopupTemplate.h"
#include "content/restaurant/RestaurantRoom.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/MainScene.h"
#include "content/shell/Shell.h"
#include "content/skins/SkinModels.h"
#include "content/sounds/GameSounds.h"
#include "economy/Economy.h"
#include "engine/scene/Scene.h"
#include "foundation/app/BraskKitApp.h"
#include "restaurant/recipes/RecipeSetup.h"

namespace julienne::content {

void RegisterAll() {
    // One line for each area.
    RegisterEconomy();
    RegisterSounds();
    RegisterLoadingScene();
    RegisterShell();
    RegisterMainScene();
    RegisterRateUsPopup();
    RegisterSkinModels();
    RegisterSurpriseBoxPopup();
    RegisterLevels();
    InstallRecipeServices();
    RegisterIngredients();
    RegisterFridge();
    RegisterRestaurantRoom();
}

void StartGame() {
    RegisterAll();
    // Before the first scene.
    BraskKitApp::init();
    Scene::Current().LoadNow(kLoadingScene);
}

}  // namespace julienne::content
