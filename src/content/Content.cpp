#include "content/Content.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/cutting/CuttingStageTemplates.h"
#include "content/cutting/IngredientTemplates.h"
#include "content/cutting/KitchenTools.h"
#include "content/day/DayResultScreenTemplate.h"
#include "content/decoration/DecorationTemplates.h"
#include "content/delivery/DeliveryTemplates.h"
#include "content/foods/FoodTable.h"
#include "content/fridge/FridgeTemplates.h"
#include "content/hub/HubTemplates.h"
#include "content/level/LevelTemplates.h"
#include "content/pastry/PastryTemplates.h"
#include "content/plating/PlatingTemplates.h"
#include "content/popups/RateUsPopup.h"
#include "content/popups/SurpriseBoxPopupTemplate.h"
#include "content/restaurant/RestaurantRoom.h"
#include "content/result/ResultScreenTemplate.h"
#include "content/rewards/RewardTemplates.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/MainScene.h"
#include "content/shell/Shell.h"
#include "content/shop/ShopTemplates.h"
#include "content/skins/SkinModels.h"
#include "content/sounds/GameSounds.h"
#include "content/stations/BlenderTemplates.h"
#include "content/stations/DrinkTemplates.h"
#include "content/stations/FryingPanTemplates.h"
#include "economy/Economy.h"
#include "engine/core/Enum.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/app/BraskKitApp.h"
#include "foundation/app/LoadingScreen.h"
#include "restaurant/recipes/RecipeSetup.h"

namespace julienne::content {

void RegisterAll() {
    // One line for each area.
    RegisterEconomy();
    RegisterSounds();
    RegisterLoadingScene();
    RegisterResultScreen();
    RegisterDayResultScreen();
    RegisterDelivery();
    RegisterRewardScreens();
    RegisterOrderScreen();
    RegisterShell();
    RegisterMainScene();
    RegisterRateUsPopup();
    RegisterSkinModels();
    RegisterSurpriseBoxPopup();
    RegisterShop();
    RegisterLevels();
    RegisterFryingPan();
    RegisterPlatingStages();
    RegisterBlender();
    RegisterPastry();
    RegisterDrinks();
    RegisterDecorations();
    RegisterDecorationDisplays();
    RegisterDecorationStages();
    InstallRecipeServices();
    RegisterIngredients();
    RegisterKitchenTools();
    RegisterCuttingStage();
    RegisterFridge();
    RegisterRestaurantRoom();
    RegisterHub();
}

namespace {

/// Builds each template once, dormant, while the kit starts, and throws it away: the models that templates make are
/// cached, so the first level does not build them all in one frame. What the first level shows comes first, since a
/// slow machine may not reach the end of the list. Scenes are left to their own loads.
void PrepareModels() {
    static constexpr std::string_view kFirstFamilies[] = {"restaurant/", "customers/", "FridgeBox_", "Hand", "Level"};
    const auto rank = [](const std::string& name) {
        for (std::size_t i = 0; i < std::size(kFirstFamilies); ++i) {
            if (name.starts_with(kFirstFamilies[i])) return i;
        }
        for (const Food& food : AllFoods()) {
            if (name == EnumName(food.type)) return std::size(kFirstFamilies);
        }
        return std::size(kFirstFamilies) + 1;
    };
    std::vector<std::pair<std::size_t, std::string>> names;
    for (std::string& name : Template::Names()) names.emplace_back(rank(name), std::move(name));
    std::ranges::stable_sort(names, {}, &std::pair<std::size_t, std::string>::first);
    for (auto& [order, name] : names) {
        if (name == kLoadingScene || name == LoadingScreen::kMainScene || name == kHubScene) continue;
        LoadingScreen::AddPreparation([name = std::move(name)] {
            if (Node* root = Template::Named(name).BuildDormant()) root->Destroy();
        });
    }
    // The hub scene is built whole on its first visit, too heavy for one step: its parts come one at a time.
    for (std::function<void()>& step : HubModelPreparations()) LoadingScreen::AddPreparation(std::move(step));
}

}  // namespace

void StartGame() {
    RegisterAll();
    PrepareModels();
    // Before the first scene.
    BraskKitApp::init();
    Scene::Current().LoadNow(kLoadingScene);
}

}  // namespace julienne::content
