/*
 * Checks how a numeric level result becomes a customer reaction, and how the mistakes recorded at
 * several stages are reduced to a single negative type. The band tests fill resultInfos by hand
 * and look it up by number or by reaction. The controller test adds ratings and ingredients, asks
 * for the heaviest mistake, then clears the records.
 */
#include <gtest/gtest.h>

#include "level/rating/LevelResultSettings.h"
#include "level/rating/LevelStageRatingController.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using Reaction = CustomerReactionType;
using Negative = LevelStageNegativeRatingType;

class RatingTest : public EngineTest {};

TEST_F(RatingTest, BandsAreSortedAndInclusive) {
    LevelResultSettings settings;
    // The bands are listed out of order on purpose: taking the first listed bound that is high
    // enough would give Happy for 0.1 instead of VerySad.
    settings.resultInfos = {
        {0.9f, Reaction::Happy}, {0.5f, Reaction::Sad}, {1.0f, Reaction::VeryHappy}, {0.2f, Reaction::VerySad}};
    // Each number is an inclusive upper bound, so 0.2 is still VerySad while 0.21 moves on to Sad.
    const std::pair<float, Reaction> cases[] = {
        {0.1f, Reaction::VerySad}, {0.2f, Reaction::VerySad},    {0.21f, Reaction::Sad},     {0.5f, Reaction::Sad},
        {0.9f, Reaction::Happy},   {0.95f, Reaction::VeryHappy}, {1.0f, Reaction::VeryHappy}};
    for (const auto& [result, reaction] : cases) {
        ASSERT_TRUE(settings.GetResultInfo(result));
        EXPECT_EQ(settings.GetResultInfo(result)->customerReactionType, reaction) << result;
    }
    // Equal bounds keep their list order; a reaction finds its first band in list order.
    LevelResultSettings equal;
    equal.resultInfos = {
        {0.5f, Reaction::Sad, 1}, {0.5f, Reaction::VerySad}, {1, Reaction::Happy, 2}, {1, Reaction::Happy, 3}};
    EXPECT_EQ(equal.GetResultInfo(0.4f)->customerReactionType, Reaction::Sad);
    EXPECT_EQ(equal.GetResultInfo(Reaction::Happy)->coinsRewardMultiplier, 2);
    EXPECT_EQ(equal.GetResultInfo(Reaction::None), nullptr);
}

TEST_F(RatingTest, AResultNoBandCoversTakesTheHighestAndIsLogged) {
    LevelResultSettings settings;
    settings.resultInfos = {{0.5f, Reaction::Sad}, {0.8f, Reaction::Happy}};
    ASSERT_TRUE(settings.GetResultInfo(0.9f));
    EXPECT_EQ(settings.GetResultInfo(0.9f)->customerReactionType, Reaction::Happy);
    // NaN compares false with every bound, so it ends in the same fallback as a result that is too
    // high.
    EXPECT_EQ(settings.GetResultInfo(std::nanf(""))->customerReactionType, Reaction::Happy);
    // Each failed lookup logs again, 0.9 twice and NaN once. Taking the errors also empties the
    // log, so the empty settings below count from zero.
    EXPECT_EQ(log.TakeErrors().size(), 3u);
    EXPECT_EQ(LevelResultSettings().GetResultInfo(0.5f), nullptr);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(RatingTest, HeaviestRecordedTypeWinsWithTheEarliestStage) {
    LevelStageRatingController controller;
    // Two types tie at weight 3. Order of adding does not settle it: the fridge goes in before the
    // pan, yet the pan is expected.
    controller.negativeRatingInfos = {
        {Negative::Cutting, 1}, {Negative::FryingQte, 3}, {Negative::IncompatiblePairs, 3}};
    // Left unset on purpose, because a lookup that finds nothing must still write None.
    Negative type;
    std::shared_ptr<LevelStageRating> found;
    EXPECT_FALSE(controller.TryGetNegativeInfo(type, found));
    EXPECT_EQ(type, Negative::None);

    auto board = std::make_shared<LevelStageRating>(LevelStageType::CuttingBoardStage);
    board->NegativeRatingTypes = {Negative::Cutting};
    auto fridge = std::make_shared<LevelStageRating>(LevelStageType::Fridge);
    fridge->NegativeRatingTypes = {Negative::IncompatiblePairs};
    auto pan = std::make_shared<LevelStageRating>(LevelStageType::FryingPanStage);
    pan->NegativeRatingTypes = {Negative::FryingQte};
    // The null rating at the end is ignored, so four calls store three ratings.
    for (auto& rating : {board, fridge, pan, std::shared_ptr<LevelStageRating>()}) controller.AddRating(rating);
    EXPECT_EQ(controller.LevelStageRatings().size(), 3u);
    ASSERT_TRUE(controller.TryGetNegativeInfo(type, found));
    EXPECT_EQ(type, Negative::FryingQte);
    EXPECT_EQ(found, pan);

    const IngredientType used[] = {IngredientType::Tomato, IngredientType::Onion, IngredientType::Tomato};
    controller.AddUsedIngredients(used);
    EXPECT_EQ(std::vector<IngredientType>(controller.UsedIngredients().begin(), controller.UsedIngredients().end()),
              (std::vector<IngredientType>{IngredientType::Tomato, IngredientType::Onion}));
    // Clearing drops the recorded ratings and ingredients but keeps the configured weights.
    controller.Clear();
    EXPECT_TRUE(controller.LevelStageRatings().empty());
    EXPECT_TRUE(controller.UsedIngredients().empty());
    EXPECT_EQ(controller.negativeRatingInfos.size(), 3u);

    LevelStageRating onlyFood(LevelStageType::Bowl);
    EXPECT_TRUE(onlyFood.IsCorrect());
    onlyFood.UnsuitableIngredients = {IngredientType::Banana};
    EXPECT_FALSE(onlyFood.IsCorrect());
}

}  // namespace
}  // namespace julienne
