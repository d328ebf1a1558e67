/*
 * Connects the recipe manager to remote configuration, the player's statistics, the ingredient
 * shop and the level, mostly by storing callbacks in shared service objects. The callbacks look
 * their managers up when they are called, so the shop's items and the level number are read fresh
 * each time. The remote receivers are set again on every call, while the service slots and the
 * unlock listener are filled in just once.
 */
#include "restaurant/recipes/RecipeSetup.h"

#include "economy/items/IngredientShopItem.h"
#include "economy/shop/ShopManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/remote/RemoteConfiguration.h"
#include "level/LevelServices.h"
#include "restaurant/random/RecipeServices.h"
#include "restaurant/recipes/LastIngredients.h"
#include "restaurant/recipes/RecipeManager.h"

namespace julienne {

namespace {

/// Keeps the recently-unlocked listener for the run.
struct RecipeSetupState {
    Subscription unlocked;
};

/// The shop's open ingredient items. An item that lists no box kinds stands in the boxes that hold its ingredient.
std::vector<FridgeIngredientItem> OpenShopIngredients() {
    const std::vector<FridgeIngredientItem> boxes = FridgeContainerTemplates::Instance().AllIngredientItems();
    std::vector<FridgeIngredientItem> open;
    for (const std::shared_ptr<IngredientShopItem>& item : ShopManager::Instance().IngredientsShopItems()) {
        if (!item || !item->IsOpen()) continue;
        FridgeIngredientItem entry{item->GetIngredientType(), {}};
        // The shop item gives its box kinds as plain numbers, which must match the values of
        // FridgeContainerType: 9 becomes Leek_1x2, for example.
        for (int type : item->ContainersTypes())
            entry.containersTypes.push_back(static_cast<FridgeContainerType>(type));
        if (entry.containersTypes.empty()) {
            for (const FridgeIngredientItem& box : boxes) {
                // The loop runs on after a match, so if several box entries name the ingredient
                // the last one's kinds are used. With no match the list stays empty and the item
                // is still returned.
                if (box.ingredientType == entry.ingredientType) entry.containersTypes = box.containersTypes;
            }
        }
        open.push_back(std::move(entry));
    }
    return open;
}

}  // namespace

void InstallRecipeServices() {
    RemoteConfiguration::SetUseRandomDataReceiver([](bool on) { RecipeManager::Instance().SetUseRandomData(on); });
    RemoteConfiguration::SetReceiver<RecipeManagerRandomData>(
        "randomDataSerializedString",
        [](const RecipeManagerRandomData& record) { RecipeManager::Instance().ApplyRemotes(record); });
    RemoteConfiguration::SetReceiver<RecipeManagerDataNew>(
        "recipesSetsSerializedString",
        [](const RecipeManagerDataNew& record) { RecipeManager::Instance().ApplyRemotes(record); });

    RecipeServices& services = RecipeServices::Current();
    if (!services.currentLevelNumber) {
        services.currentLevelNumber = [] {
            StatisticsManager* statistics = StatisticsManager::Instance();
            // Without a statistics manager the level number reads as 0.
            return statistics ? statistics->CurrentLevelNumber().Value() : 0;
        };
    }
    if (!services.openIngredients) services.openIngredients = OpenShopIngredients;

    RecipeSetupState& state = Service<RecipeSetupState>();
    // The subscription lives in a service, so it outlasts this call and a repeated install finds
    // it active instead of listening twice.
    if (!state.unlocked.IsActive()) {
        state.unlocked = IngredientShopItem::OnIngredientUnlocked().Add(
            kUnowned, [](IngredientType type) { LastIngredients::AddIngredient(type); });
    }
    LevelServices& level = LevelServices::Current();
    if (!level.openIngredient) {
        level.openIngredient = [](IngredientType type) {
            for (const std::shared_ptr<IngredientShopItem>& item : ShopManager::Instance().IngredientsShopItems()) {
                // The first item of the type is opened and the search ends; a type the shop does
                // not stock changes nothing.
                if (item && item->GetIngredientType() == type) {
                    item->Open(OpenItemMethodType::Free);
                    return;
                }
            }
        };
    }
    if (!level.clearLastIngredients) level.clearLastIngredients = [] { LastIngredients::Clear(); };
}

}  // namespace julienne
