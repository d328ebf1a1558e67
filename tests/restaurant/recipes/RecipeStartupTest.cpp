#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/serialization/Assets.h"
#include "engine/storage/FileSystem.h"
#include "foundation/remote/RemoteConfiguration.h"
#include "kit/BraskKit.h"
#include "restaurant/random/RecipeNew.h"
#include "restaurant/random/RecipeServices.h"
#include "restaurant/recipes/RecipeManager.h"
#include "restaurant/recipes/RecipeSetup.h"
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
        ASSERT_TRUE(platform.Files().WriteAndSync(platform.DataFolder() + "/remote_config.json", *text));
        InstallRecipeServices();
        RecipeManager::Instance();  // first used before the remote flag is written
        BraskKit::init({});
        RemoteConfiguration::Apply(BraskKit::gameConfig());
    }
};

TEST_F(RecipeStartupTest, GeneratedRecipesFileSwitchesTheScheduleOn) {
    StartWith("generated_recipes.json");
    RecipeManager& manager = RecipeManager::Instance();
    EXPECT_TRUE(manager.UseRandomData());
    EXPECT_EQ(&manager.CurrentData(), manager.randomData.get());
    const RecipeData first = manager.GetCurrentRecipe();
    ASSERT_NE(first.recipe, nullptr);
    EXPECT_FALSE(first.recipe->Stages().empty());
    EXPECT_NE(dynamic_cast<const RecipeNew*>(first.recipe.get()), nullptr);
}

TEST_F(RecipeStartupTest, DefaultFileKeepsTheAuthoredSchedule) {
    StartWith("default.json");
    RecipeManager& manager = RecipeManager::Instance();
    EXPECT_FALSE(manager.UseRandomData());
    EXPECT_EQ(&manager.CurrentData(), manager.data.get());
    EXPECT_EQ(manager.GetCurrentRecipe().recipe->RecipeName(), "Garden Salad");
}

}  // namespace
}  // namespace julienne
