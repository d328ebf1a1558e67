#include <gtest/gtest.h>

#include "playtest/Driver.h"
#include "playtest/bot/players/FryingPanPlayer.h"
#include "stations/frying_pan/PanControllerStrategy5Timer.h"

namespace julienne::playtest {
namespace {

/// Plays one hold-to-heat game at the driver's frame rate with the player's decisions; the game's result.
PanControllerStrategy5Timer::CompleteState PlayHeat(const PanControllerStrategy5TimerDesc& desc, BotSkill skill) {
    PanControllerStrategy5Timer timer;
    timer.Initialize(desc);
    for (int frame = 0; frame < 60 * 30 && !timer.IsCompleted(); ++frame) {
        if (FryingPanHolds(timer, skill))
            timer.IncreaseProgress(Driver::kFrame);
        else
            timer.DecreaseProgress(Driver::kFrame);
    }
    return timer.CurrentCompleteState().Value();
}

TEST(FryingPanPlayerTest, PerfectReachesThePerfectHeatOnEveryTierAndSloppyOverheats) {
    // The tiers of the game's heat table (settings/FryingPanRecipeStage.json), the hardest last.
    const PanControllerStrategy5TimerDesc tiers[] = {
        {3, 1, 1, 1.2f, 0.6f, 1, 1, 1.5f, 1, 1.2f, 10, 10},
        {3, 1.1f, 0.9f, 1.3f, 0.45f, 1.2f, 1.1f, 1.5f, 0.9f, 1.3f, 9, 9},
        {3.5f, 1.2f, 1.1f, 1.5f, 0.5f, 1.3f, 1.2f, 1.6f, 0.9f, 1.3f, 8, 8},
        {3, 1.2f, 0.8f, 1.4f, 0.4f, 1.4f, 1.3f, 1.6f, 0.8f, 1.4f, 8, 8},
    };
    for (std::size_t i = 0; i < std::size(tiers); ++i) {
        EXPECT_EQ(PlayHeat(tiers[i], BotSkill::Perfect), PanControllerStrategy5Timer::CompleteState::PerfectComplete)
            << "tier " << i;
        EXPECT_EQ(PlayHeat(tiers[i], BotSkill::Sloppy), PanControllerStrategy5Timer::CompleteState::IncorrectComplete)
            << "tier " << i;
    }
}

}  // namespace
}  // namespace julienne::playtest
