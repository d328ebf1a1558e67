/*
 * Plays the fridge stage of the first two orders with the station's bot player and compares what
 * it cost and earned with the stage's own figures. PlayTheFridge sets the level number, accepts
 * the order, waits for the stage to start, and measures the level's result and coins before and
 * after play. The test then runs it once per skill, each time with a new Driver.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/profile/StatisticsManager.h"
#include "level/Level.h"
#include "level/rating/LevelStageRating.h"
#include "playtest/Driver.h"
#include "playtest/StateReport.h"
#include "playtest/bot/StagePlayer.h"
#include "restaurant/recipes/IRecipe.h"
#include "stations/fridge/FridgeLevelStage.h"

namespace julienne::playtest {
namespace {

using Negative = LevelStageNegativeRatingType;

// What one play changed, next to the figures to judge it by. resultLost is the result before play
// minus the result after, so a loss is positive.
struct FridgeOutcome {
    float resultLost = 0;
    int coins = 0;
    std::vector<Negative> negatives;
    float incorrectPenalty = 0;
    int bestCoins = 0;
};

/// The first stage of `levelNumber`'s order, played by touch with the station's bot player, to its finish.
FridgeOutcome PlayTheFridge(int levelNumber, BotSkill skill) {
    FridgeOutcome outcome;
    Driver driver({});
    StatisticsManager::Instance()->CurrentLevelNumber().Set(levelNumber);
    std::string problem;
    for (int frame = 0; frame < 60 * 30 && !ButtonPoint("ActiveArea"); ++frame) driver.Step();
    EXPECT_TRUE(driver.Press("ActiveArea", problem)) << problem;
    FridgeLevelStage* stage = nullptr;
    // Steps only while the stage is not found, so no frame passes between seeing it started and
    // reading the level below.
    for (int frame = 0; frame < 60 * 30 && !stage; ++frame) {
        Level* level = CurrentLevel();
        auto* current = level ? dynamic_cast<FridgeLevelStage*>(level->CurrentLevelStage().Value()) : nullptr;
        if (current && current->CurrentState().Value() == LevelBehaviourState::Started) stage = current;
        if (!stage) driver.Step();
    }
    // GoogleTest's ASSERT macros need a function that returns void, so this one records the
    // failure and returns by hand.
    if (!stage) {
        ADD_FAILURE() << "the fridge was not reached";
        return outcome;
    }
    // The stage may be gone by the time it has finished. The penalty and the best coins are
    // therefore read before play, and the wait and the rating below go through this Ref.
    const Ref<FridgeLevelStage> held = stage;
    Level& level = *stage->CachedLevel();
    const float result = level.LevelResult();
    const int coins = level.CoinsReward();
    outcome.incorrectPenalty = stage->Recipe()->IncorrectIngredientPenalty();
    for (const IngredientCountInfo& info : stage->IngredientCountInfos()) {
        outcome.bestCoins = std::max(outcome.bestCoins, info.coinsReward);
    }
    std::unique_ptr<StagePlayer> player = PlayerRegistry::Make(LevelStageType::Fridge);
    EXPECT_TRUE(player);
    if (!player) return outcome;
    BotTurn turn(driver, skill, {}, *stage);
    EXPECT_TRUE(player->Play(turn, problem)) << problem;
    for (int frame = 0; frame < 60 * 10 && held && held->CurrentState().Value() != LevelBehaviourState::Finished;
         ++frame) {
        driver.Step();
    }
    outcome.resultLost = result - level.LevelResult();
    outcome.coins = level.CoinsReward() - coins;
    if (held && held->Rating()) outcome.negatives = held->Rating()->NegativeRatingTypes;
    return outcome;
}

// The first orders' fridges by touch: a perfect player fills the scales with only what is wanted, for the best
// count's coins and no penalty; a sloppy one also takes what is not wanted, which costs the recipe's penalty.
TEST(FridgePlayerTest, PerfectGetsTheBestVerdictAndSloppyTheWrongIngredientsPenalty) {
    RegisterStationPlayers();
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        const FridgeOutcome perfect = PlayTheFridge(level, BotSkill::Perfect);
        EXPECT_FLOAT_EQ(perfect.resultLost, 0);
        EXPECT_EQ(perfect.coins, perfect.bestCoins);
        EXPECT_TRUE(perfect.negatives.empty());

        const FridgeOutcome sloppy = PlayTheFridge(level, BotSkill::Sloppy);
        // With a penalty of zero the next check would pass even if nothing was lost.
        EXPECT_GT(sloppy.incorrectPenalty, 0);
        // A lower bound only, since more than the one penalty may be lost. The margin takes up
        // float rounding: for a penalty of 0.1, a loss of 0.0999 still counts.
        EXPECT_GE(sloppy.resultLost, sloppy.incorrectPenalty - 1e-4f);
        EXPECT_NE(std::ranges::find(sloppy.negatives, Negative::IncorrectIngredients), sloppy.negatives.end());
    }
}

}  // namespace
}  // namespace julienne::playtest
