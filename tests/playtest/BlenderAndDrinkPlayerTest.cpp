#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/Level.h"
#include "level/rating/LevelStageRating.h"
#include "playtest/Driver.h"
#include "playtest/ReachStage.h"
#include "playtest/bot/StagePlayer.h"
#include "stations/blender/BlenderLevelStage.h"
#include "stations/blender/BlenderRecipeStage.h"
#include "stations/drink/DrinkLevelStage.h"

namespace julienne::playtest {
namespace {

struct Outcome {
    float resultLost = 0;
    int coins = 0;
    std::vector<LevelStageNegativeRatingType> negatives;
};

/// Plays the stage by touch with its station's bot player, and waits for the stage to finish.
Outcome Play(Driver& driver, LevelStage& stage, BotSkill skill) {
    Outcome outcome;
    const Ref<LevelStage> held = &stage;
    Level& level = *stage.CachedLevel();
    const float result = level.LevelResult();
    const int coins = level.CoinsReward();
    std::unique_ptr<StagePlayer> player = PlayerRegistry::Make(stage.StageType());
    EXPECT_TRUE(player);
    if (!player) return outcome;
    BotTurn turn(driver, skill, {}, stage);
    std::string problem;
    EXPECT_TRUE(player->Play(turn, problem)) << problem;
    for (int frame = 0; frame < 60 * 15 && held && held->CurrentState().Value() != LevelBehaviourState::Finished;
         ++frame) {
        driver.Step();
    }
    EXPECT_TRUE(held && held->CurrentState().Value() == LevelBehaviourState::Finished) << "the stage hung";
    outcome.resultLost = result - level.LevelResult();
    outcome.coins = level.CoinsReward() - coins;
    if (held && held->Rating()) outcome.negatives = held->Rating()->NegativeRatingTypes;
    return outcome;
}

// The smoothie's blender by touch: a perfect player lets go in the perfect band for the stage's coins; a sloppy one
// lets go below the bands, which costs the misconduct penalty and records a blending fault.
TEST(BlenderPlayerTest, PerfectEarnsThePerfectBandsCoinsAndSloppyTheMisconductPenalty) {
    RegisterStationPlayers();
    for (const BotSkill skill : {BotSkill::Perfect, BotSkill::Sloppy}) {
        SCOPED_TRACE(skill == BotSkill::Perfect ? "perfect" : "sloppy");
        Driver driver({});
        auto* stage = dynamic_cast<BlenderLevelStage*>(ReachStage(driver, 7, LevelStageType::BlenderStage));
        ASSERT_NE(stage, nullptr) << "the blender was not reached";
        const BlenderRecipeStage recipe = *stage->CachedRecipeStage();
        const Outcome outcome = Play(driver, *stage, skill);
        if (skill == BotSkill::Perfect) {
            EXPECT_FLOAT_EQ(outcome.resultLost, 0);
            EXPECT_EQ(outcome.coins, recipe.PerfectQteReward());
            EXPECT_TRUE(outcome.negatives.empty());
        } else {
            EXPECT_NEAR(outcome.resultLost, recipe.MisconductPenalty(), 1e-4f);
            EXPECT_EQ(outcome.coins, 0);
            EXPECT_EQ(outcome.negatives,
                      std::vector<LevelStageNegativeRatingType>{LevelStageNegativeRatingType::BlenderQte});
        }
    }
}

// The lemonade's drink machine by touch: the stage scores nothing, so both players fill the glass and leave the
// result and coins as they were; the sloppy one lets go halfway and slides off a button on the way.
TEST(DrinkPlayerTest, BothPlayersFillTheGlassAndTheStageScoresNothing) {
    RegisterStationPlayers();
    for (const BotSkill skill : {BotSkill::Perfect, BotSkill::Sloppy}) {
        SCOPED_TRACE(skill == BotSkill::Perfect ? "perfect" : "sloppy");
        Driver driver({});
        LevelStage* stage = ReachStage(driver, 3, LevelStageType::Drink);
        ASSERT_NE(stage, nullptr) << "the drink machine was not reached";
        const Outcome outcome = Play(driver, *stage, skill);
        EXPECT_FLOAT_EQ(outcome.resultLost, 0);
        EXPECT_EQ(outcome.coins, 0);
        EXPECT_TRUE(outcome.negatives.empty());
    }
}

}  // namespace
}  // namespace julienne::playtest
