/*
 * Runs the startup sequence with a remote configuration file in place and checks which schedule
 * the game ends up with. StartWith stores the file, registers the economy and recipe services,
 * starts the kit and applies its configuration; the tests then read the shared RecipeManager. The
 * longest test ties generated recipes to the shop: they may ask only for open ingredients, and
 * opening an item must reach the recently unlocked list.
 */
#include <gtest/gtest.h>

#include <set>

#include "economy/Economy.h"
#include "economy/items/IngredientShopItem.h"
#include "economy/shop/ShopManager.h"
#include "engine/platform/Platform.h"
#include "engine/serialization/Assets.h"
#include "engine/storage/FileSystem.h"
#include "foundation/remote/RemoteConfiguration.h"
#include "kit/BraskKit.h"
#include "level/LevelServices.h"
#include "restaurant/random/FridgeLayout.h"
#include "restaurant/random/RecipeNew.h"
#include "restaurant/random/RecipeServices.h"
#include "restaurant/recipes/LastIngredients.h"
#include "restaurant/recipes/RecipeManager.h"
#include "restaurant/recipes/RecipeSetup.h"
#include "restaurant/recipes/stages/CuttingBoardRecipeStage.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class RecipeStartupTest : public EngineTest {
protected:
    /// Starts the kit on `file` as the downloaded remote configuration and applies it, as the loading scene does.
    void StartWith(const std::string& file) {
        const std::optional<std::string> text = Assets::ReadFile("remote_config/" + file);
        ASSERT_TRUE(text);
        Platform& platform = Platform::Current();
        // Written before BraskKit::init, so the kit finds the file as its downloaded configuration
        // when it starts.
        ASSERT_TRUE(platform.Files().WriteAndSync(platform.DataFolder() + "/remote_config.json", *text));
        RegisterEconomy();
        InstallRecipeServices();
        RecipeManager::Instance();  // first used before the remote flag is written
        BraskKit::init({});
        // Needs the kit started, since the settings it applies come from gameConfig().
        RemoteConfiguration::Apply(BraskKit::gameConfig());
    }
};

TEST_F(RecipeStartupTest, GeneratedRecipesFileSwitchesTheScheduleOn) {
    StartWith("generated_recipes.json");
    RecipeManager& manager = RecipeManager::Instance();
    EXPECT_TRUE(manager.UseRandomData());
    // Compares addresses, so it proves which data object is in use even if both schedules held the
    // same recipes.
    EXPECT_EQ(&manager.CurrentData(), manager.randomData.get());
    const RecipeData first = manager.GetCurrentRecipe();
    ASSERT_NE(first.recipe, nullptr);
    EXPECT_FALSE(first.recipe->Stages().empty());
    // Generated recipes are RecipeNew objects, so the cast would give null for an authored Recipe.
    EXPECT_NE(dynamic_cast<const RecipeNew*>(first.recipe.get()), nullptr);
}

TEST_F(RecipeStartupTest, DefaultFileKeepsTheAuthoredSchedule) {
    StartWith("default.json");
    RecipeManager& manager = RecipeManager::Instance();
    EXPECT_FALSE(manager.UseRandomData());
    EXPECT_EQ(&manager.CurrentData(), manager.data.get());
    // Bound to the authored content: moving or renaming the opening recipe means changing this
    // name as well.
    EXPECT_EQ(manager.GetCurrentRecipe().recipe->RecipeName(), "Garden Salad");
}

TEST_F(RecipeStartupTest, GeneratedRecipesUseTheShopsOpenIngredients) {
    StartWith("generated_recipes.json");
    // Sorts the shop's items before any is opened here, so both lists describe the state the first
    // recipe was generated from.
    std::vector<std::shared_ptr<IngredientShopItem>> closed;
    std::set<IngredientType> open;
    for (const auto& item : ShopManager::Instance().IngredientsShopItems()) {
        if (item->IsOpen()) {
            open.insert(item->GetIngredientType());
        } else {
            closed.push_back(item);
        }
    }
    // Without an open item the ingredient check would have nothing to match, and closed[0] further
    // down needs at least one closed item.
    ASSERT_FALSE(open.empty());
    ASSERT_FALSE(closed.empty());
    const auto recipe = std::dynamic_pointer_cast<RecipeNew>(RecipeManager::Instance().GetCurrentRecipe().recipe);
    ASSERT_NE(recipe, nullptr);
    // Covers wanted and unwanted lines alike: a closed ingredient may not appear in the recipe at
    // all.
    for (const RecipeIngredientInfo& line : recipe->IngredientInfos()) EXPECT_TRUE(open.contains(line.type));
    ASSERT_NE(recipe->FridgeStage(), nullptr);
    EXPECT_FALSE(recipe->FridgeStage()->fridgeContainerDatas.empty());

    // Over many levels, every required ingredient stands in the fridge or on the board.
    for (int level = 0; level < 300; ++level) {
        RecipeServices::Current().currentLevelNumber = [level] { return level; };
        const auto generated =
            std::dynamic_pointer_cast<RecipeNew>(RecipeManager::Instance().GetCurrentRecipe().recipe);
        ASSERT_NE(generated, nullptr);
        // Collects what the player can reach at this level, from the fridge boxes and from a
        // cutting board that spawns its own objects. A board that does not spawn adds nothing, so
        // its ingredients must come from the fridge.
        std::set<IngredientType> held;
        for (const auto& stage : generated->Stages()) {
            ASSERT_NE(stage, nullptr) << level;
            if (const auto* fridge = dynamic_cast<const FridgeRecipeStageNew*>(stage.get())) {
                for (const auto& box : fridge->fridgeContainerDatas)
                    held.insert(FridgeLayout::GetIngredientType(box.type));
            }
            if (const auto* cut = dynamic_cast<const CuttingBoardRecipeStage*>(stage.get());
                cut && cut->SpawnObjects()) {
                for (const auto& ingredient : cut->IngredientsInfos()) held.insert(ingredient->ingredientType);
            }
        }
        for (const RecipeIngredientInfo& line : generated->IngredientInfos()) {
            // Only required ingredients have to be available; the other lines may be missing from
            // both places.
            if (!line.isCorrect) continue;
            EXPECT_TRUE(held.contains(line.type)) << "level " << level << " " << EnumName(line.type);
        }
    }
    // Removes the test's level function, so the last level, 299, does not linger in the shared
    // services.
    RecipeServices::Current().currentLevelNumber = {};

    // Opening an item records it as recently unlocked, once; the level opens items and empties the list.
    LastIngredients::Clear();
    closed[0]->Open(OpenItemMethodType::SoftMoney);
    // The second call finds the item already open and must not add another entry.
    closed[0]->Open(OpenItemMethodType::SoftMoney);
    EXPECT_EQ(LastIngredients::GetIngredients(), std::vector<IngredientType>{closed[0]->GetIngredientType()});
    // Uses the hook that the level code calls, which has to empty the same list that Open filled.
    LevelServices::Current().clearLastIngredients();
    EXPECT_TRUE(LastIngredients::GetIngredients().empty());
    // Runs only if a second closed item exists. The list was emptied just before, so this item
    // must be the sole entry, which shows that opening by type also records it.
    if (closed.size() > 1) {
        LevelServices::Current().openIngredient(closed[1]->GetIngredientType());
        EXPECT_TRUE(closed[1]->IsOpen());
        EXPECT_EQ(LastIngredients::GetIngredients(), std::vector<IngredientType>{closed[1]->GetIngredientType()});
    }
}

}  // namespace
}  // namespace julienne
