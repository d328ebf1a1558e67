/*
 * Checks how a recipe prices a dish and how it comes back from its serialized form. The pricing
 * cases build small recipes by hand and compare misses, penalties and coin rewards with worked
 * numbers. The last case turns a recipe into a RecipeSerialized, sends it through JSON text and
 * rebuilds its stages by key. The recipes are local to each case, but the level result settings
 * are one shared instance, which one case empties.
 */
#include <gtest/gtest.h>

#include "engine/serialization/Json.h"
#include "restaurant/recipes/Recipe.h"
#include "restaurant/recipes/RecipeSerialized.h"
#include "restaurant/recipes/stages/CuttingBoardRecipeStage.h"
#include "restaurant/recipes/stages/FridgeRecipeStage.h"
#include "restaurant/recipes/stages/StationRecipeStages.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using I = IngredientType;
using Reaction = CustomerReactionType;

class RecipeTest : public EngineTest {};

// Tomato stands on two correct lines, so a dish without tomato counts two misses. With the
// cucumber line that makes three possible misses, and two kinds are marked incorrect.
Recipe SaladRecipe() {
    Recipe recipe;
    recipe.ingredientInfos = {
        {I::Tomato, true}, {I::Cucumber, true}, {I::Tomato, true}, {I::Banana, false}, {I::Fish, false}};
    recipe.correctIngredientMissPenalty = 0.1f;
    recipe.incorrectIngredientPenalty = 0.25f;
    return recipe;
}

TEST_F(RecipeTest, IngredientChecksCountLinesAndPriceThem) {
    const Recipe recipe = SaladRecipe();
    struct Case {
        std::vector<IngredientType> used;
        int missed, incorrect;
        std::vector<IngredientType> missedKinds, incorrectKinds;
    };
    // The last row misses both tomato lines and uses two incorrect kinds, so its penalty is 0.1 *
    // 2 + 0.25 * 2 = 0.7. Its incorrect kinds come back in recipe order, Banana before Fish, not
    // in the order used. Carrot in the third row is on no line and costs nothing.
    const Case cases[] = {
        // Nothing used: every correct line is missed.
        {{}, 3, 0, {I::Tomato, I::Cucumber, I::Tomato}, {}},
        // One tomato covers both tomato lines: kinds are compared, not quantities.
        {{I::Tomato}, 1, 0, {I::Cucumber}, {}},
        {{I::Tomato, I::Cucumber, I::Banana, I::Carrot}, 0, 1, {}, {I::Banana}},
        {{I::Fish, I::Banana, I::Cucumber}, 2, 2, {I::Tomato, I::Tomato}, {I::Banana, I::Fish}},
    };
    for (const Case& c : cases) {
        const IRecipe::IngredientCounts counts = recipe.CheckRecipeIngredients(c.used);
        EXPECT_EQ(counts.correctIngredientsMissCount, c.missed);
        EXPECT_EQ(counts.incorrectIngredientsCount, c.incorrect);
        // Both lists start with a stale Pie, so the comparisons hold only if the call drops what
        // the lists held before.
        std::vector<IngredientType> missed{I::Pie}, incorrect{I::Pie};
        recipe.CheckRecipeIngredients(c.used, missed, incorrect);
        EXPECT_EQ(missed, c.missedKinds);
        EXPECT_EQ(incorrect, c.incorrectKinds);
        EXPECT_FLOAT_EQ(recipe.GetTotalPenalty(c.used), 0.1f * c.missed + 0.25f * c.incorrect);
    }
}

TEST_F(RecipeTest, RewardsRoundUpAndTakeTheRecipesOwnMultiplier) {
    Recipe recipe;
    recipe.defaultCoinsReward = 300;
    const LevelResultSettings::ResultInfo happy{0.9f, Reaction::Happy, 1.5f};
    const LevelResultSettings::ResultInfo sad{0.5f, Reaction::Sad, 0.75f};
    // No coinsRewardInfos are set yet, so the multiplier comes from the band: 300 * 1.5 = 450.
    EXPECT_EQ(recipe.GetReward(happy), 450);
    recipe.defaultCoinsReward = 250;
    EXPECT_EQ(recipe.GetReward(sad), 188);  // 187.5 rounds up
    recipe.defaultCoinsReward = 300;
    // The recipe's multiplier replaces the one in the band instead of stacking with it: 300 * 0.25
    // = 75. The first entry for a reaction wins, so the second Happy entry with 9 is ignored. A
    // listed zero counts as a real multiplier, so Sad pays 0 and does not fall back to 0.75.
    recipe.coinsRewardInfos =
        std::vector<CoinsRewardInfo>{{Reaction::Happy, 0.25f}, {Reaction::Happy, 9}, {Reaction::Sad, 0}};
    EXPECT_EQ(recipe.GetReward(happy), 75);
    EXPECT_EQ(recipe.GetReward(sad), 0);
}

TEST_F(RecipeTest, ResultWithoutBandsPaysNothingAndSaysSo) {
    LevelResultSettings& settings = LevelResultSettings::Instance();
    settings.resultInfos.clear();
    const IRecipe::Result result = SaladRecipe().GetResult(0.7f);
    EXPECT_EQ(result.customerReactionType, Reaction::None);
    EXPECT_EQ(result.coinsReward, 0);
    EXPECT_EQ(SaladRecipe().GetReward(Reaction::Happy), 0);
    int ours = 0;
    // Only errors with this phrase are counted, so other log entries cannot change the sum. Two
    // are expected, one from GetResult and one from GetReward.
    for (const std::string& error : log.TakeErrors()) ours += error.find("pays nothing") != std::string::npos;
    EXPECT_EQ(ours, 2);
}

TEST_F(RecipeTest, TryGetStageStaysInRange) {
    Recipe recipe;
    recipe.stages = {std::make_shared<CuttingBoardRecipeStage>(), std::make_shared<BowlRecipeStage>()};
    EXPECT_EQ(recipe.TryGetStage(-1), nullptr);
    EXPECT_EQ(recipe.TryGetStage(2), nullptr);
    // The assert ends the test on null, before the next line dereferences the stage.
    ASSERT_NE(recipe.TryGetStage(1), nullptr);
    EXPECT_EQ(recipe.TryGetStage(1)->CurrentLevelStageType(), LevelStageType::Bowl);
}

TEST_F(RecipeTest, RemoteFormPutsTheFridgeFirstAndSkipsUnknownKeys) {
    auto cut = std::make_shared<CuttingBoardRecipeStage>();
    cut->recipeStageKey = "11";
    auto pan = std::make_shared<FryingPanRecipeStage>();
    pan->recipeStageKey = "12";
    auto fridge = std::make_shared<FridgeRecipeStage>();
    fridge->recipeStageKey = "13";
    fridge->misconductPenalty = 0.3f;
    fridge->fridgeOpeningType = FridgeOpeningType::TwoRows;
    fridge->fridgeContainerDatas = {{FridgeContainerType::Egg_1x1, 0, 1}, {FridgeContainerType::Steak_2x1, 1, 1}};
    auto plate = std::make_shared<PlateRecipeStage>();
    plate->recipeStageKey = "14";

    Recipe recipe;
    recipe.recipeKey = "900";
    recipe.recipeName = "Steak and Eggs";
    recipe.resultType = RecipeResultType::HotDish;
    recipe.showRewardCustomer = true;
    recipe.unlockedItem = ContentItemType::Blender;
    recipe.ingredientInfos = {{I::Steak, true}, {I::Banana, false}};
    recipe.ingredientCountInfos = {{1, 0}, {2, 10}, {4, 30}};
    // The fridge is third here, so finding it first after the round trip shows that it was moved.
    recipe.stages = {cut, pan, fridge, plate};

    const std::shared_ptr<RecipeSerialized> serialized = recipe.Serialize();
    // Key 13 is absent because the fridge does not travel by key. Its settings are carried inside
    // the serialized recipe.
    EXPECT_EQ(serialized->recipeStagesKeys, (std::vector<std::string>{"11", "12", "14"}));
    EXPECT_FALSE(serialized->showRewardIngredients);

    // Through the text, as a remote schedule would carry it.
    const std::string text = Json::Write(*serialized);
    RecipeSerialized remote;
    ASSERT_TRUE(Json::Read(text, remote)) << text;
    remote.recipeStagesKeys.push_back("99");  // names no stage
    // The fridge is not among the stages offered, so it can only be rebuilt from the serialized
    // data. Key 99 matches nothing and is dropped, which leaves three keyed stages behind the
    // fridge.
    remote.Initialize({cut, pan, plate});

    std::vector<LevelStageType> types;
    for (const auto& stage : remote.Stages()) types.push_back(stage->CurrentLevelStageType());
    EXPECT_EQ(types, (std::vector<LevelStageType>{LevelStageType::Fridge, LevelStageType::CuttingBoardStage,
                                                  LevelStageType::FryingPanStage, LevelStageType::PlateStage}));
    // The rebuilt fridge is a FridgeRecipeStageNew, not the FridgeRecipeStage that went in, so its
    // fields are compared one by one.
    const auto* remoteFridge = dynamic_cast<const FridgeRecipeStageNew*>(remote.Stages()[0].get());
    ASSERT_NE(remoteFridge, nullptr);
    EXPECT_EQ(remoteFridge->fridgeContainerDatas, fridge->fridgeContainerDatas);
    EXPECT_EQ(remoteFridge->fridgeOpeningType, FridgeOpeningType::TwoRows);
    EXPECT_FLOAT_EQ(remoteFridge->MisconductPenalty(), 0.3f);
    EXPECT_EQ(remote.RecipeName(), "Steak and Eggs");
    EXPECT_EQ(remote.ResultType(), RecipeResultType::HotDish);
    EXPECT_TRUE(remote.ShowRewardCustomer());
    EXPECT_EQ(remote.UnlockedItem(), ContentItemType::Blender);
    EXPECT_EQ(remote.IngredientInfos(), recipe.ingredientInfos);
    EXPECT_EQ(remote.IngredientCountInfos(), recipe.ingredientCountInfos);
    // Enumerations travel as integers.
    EXPECT_NE(text.find("\"resultType\":1"), std::string::npos) << text;
}

}  // namespace
}  // namespace julienne
