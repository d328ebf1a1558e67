#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>

#include "ReachStage.h"
#include "content/stations/FryingPanTemplates.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/profile/StatisticsManager.h"
#include "level/Level.h"
#include "level/qte/QuickTimeEvent.h"
#include "playtest/Driver.h"
#include "playtest/StateReport.h"
#include "playtest/bot/StagePlayer.h"
#include "playtest/bot/players/FryingPanPlayer.h"
#include "stations/frying_pan/FryingPanLevelStage.h"
#include "stations/frying_pan/Pan.h"
#include "stations/frying_pan/PanController.h"
#include "stations/frying_pan/PanControllerStrategy1.h"
#include "stations/frying_pan/PanControllerStrategy3.h"
#include "stations/frying_pan/PanControllerStrategy4.h"
#include "stations/frying_pan/PanControllerStrategy5.h"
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

namespace julienne::playtest {
namespace {

/// The game from the order of `levelNumber` on, with the stages before the pan skipped by the next button, up to
/// the pan's stage in play; null when it does not get there.
FryingPanLevelStage* ReachThePan(Driver& driver, int levelNumber, std::vector<Rigidbody*>& food) {
    auto* pan = dynamic_cast<FryingPanLevelStage*>(ReachStage(driver, levelNumber, LevelStageType::FryingPanStage));
    if (!pan) return nullptr;
    // The skipped stages handed over nothing: food for the pan, as the board would pour it in.
    Pan& container = *pan->PanController()->CurrentPan();
    food = content::AddFryingFood(container.GetNode(), container.GetNode().Position() + Vector3{0, 1.5f, 0}, 8, 5);
    driver.Wait(1.5f);
    // Held as a finished hand-over leaves it.
    container.PutCookedObjectsInside(food);
    return container.CookedObjects().size() == food.size() ? pan : nullptr;
}

struct PanOutcome {
    int wins = 0, misses = 0;
    float resultLost = 0;
    int coins = 0;
};

/// Plays the pan's game by touch with the station's bot player and counts its wins and misses as the game reports them.
/// With $JULIENNE_SHOTS set, the player's middle-of-game picture is saved there under `name`.
PanOutcome PlayThePan(Driver& driver, FryingPanLevelStage& stage, BotSkill skill, const std::string& name) {
    PanOutcome outcome;
    Level& level = *stage.CachedLevel();
    const float result = level.LevelResult();
    const int coins = level.CoinsReward();
    IPanControllerStrategy* game = stage.PanController()->CurrentPanControllerStrategy();
    Subscriptions counting;
    if (auto* gestures = dynamic_cast<PanControllerStrategy1*>(game)) {
        for (const QuickTimeEventInfo& info : gestures->FryingPanQuickTimeEventDescs()) {
            counting.Add(info.quickTimeEvent->OnCompleteEvent().Add(kUnowned, [&] { ++outcome.wins; }));
            counting.Add(info.quickTimeEvent->OnFailEvent().Add(kUnowned, [&] { ++outcome.misses; }));
        }
    } else if (auto* pairs = dynamic_cast<PanControllerStrategy3*>(game)) {
        counting.Add(pairs->CurrentQuickTimeEventInfo().OnChange(kUnowned, [&, pairs](const auto& info) {
            if (!info) return;
            ++(pairs->LastResult() == PanControllerStrategy3::QTEResult::Success ? outcome.wins : outcome.misses);
        }));
    } else if (auto* windows = dynamic_cast<PanControllerStrategy4*>(game)) {
        counting.Add(windows->OnActionEvent().Add(kUnowned, [&](PanControllerStrategy4::QTEResult r, bool) {
            ++(r == PanControllerStrategy4::QTEResult::Success ? outcome.wins : outcome.misses);
        }));
    } else if (auto* heat = dynamic_cast<PanControllerStrategy5*>(game)) {
        counting.Add(heat->PanControllerStrategy5Timer()->CurrentCompleteState().OnChange(kUnowned, [&](auto state) {
            using CompleteState = PanControllerStrategy5Timer::CompleteState;
            if (state == CompleteState::PerfectComplete) ++outcome.wins;
            if (state == CompleteState::IncorrectComplete) ++outcome.misses;
        }));
    }
    std::unique_ptr<StagePlayer> player = PlayerRegistry::Make(LevelStageType::FryingPanStage);
    std::function<void(const std::string&)> shot;
    if (const char* folder = std::getenv("JULIENNE_SHOTS")) {
        shot = [&driver, folder, name](const std::string& moment) {
            driver.Shot(std::string(folder) + "/" + name + "-" + moment + ".png");
        };
    }
    BotTurn turn(driver, skill, shot, stage);
    std::string problem;
    EXPECT_TRUE(player->Play(turn, problem)) << problem;
    outcome.resultLost = result - level.LevelResult();
    outcome.coins = level.CoinsReward() - coins;
    return outcome;
}

// Each pan game as the schedule has it: the sunny-side eggs fry on the heat, later recipes play the gestures, the
// pairs and the windows. All by touch.
TEST(FryingPanPlayerTest, PerfectWinsEveryPanGameByTouchAndSloppyEarnsItsPenalty) {
    RegisterStationPlayers();
    struct Case {
        int level;
        const char* game;
        float sloppyPenalty;  // at least this much of the level result; 0 for the games that score nothing
    };
    for (const Case c :
         {Case{1, "heat", 0.1f}, Case{8, "gestures", 0}, Case{11, "pairs", 0}, Case{13, "windows", 0.1f}}) {
        for (const BotSkill skill : {BotSkill::Perfect, BotSkill::Sloppy}) {
            SCOPED_TRACE(std::string(c.game) + (skill == BotSkill::Perfect ? " perfect" : " sloppy"));
            Driver driver({});
            std::vector<Rigidbody*> food;
            FryingPanLevelStage* stage = ReachThePan(driver, c.level, food);
            ASSERT_NE(stage, nullptr) << "the pan's stage was not reached";
            const Ref<FryingPanLevelStage> held = stage;
            const std::vector<Ref<Rigidbody>> pieces(food.begin(), food.end());
            const PanOutcome outcome = PlayThePan(
                driver, *stage, skill, std::string(c.game) + (skill == BotSkill::Perfect ? "-perfect" : "-sloppy"));
            if (skill == BotSkill::Perfect) {
                EXPECT_GT(outcome.wins, 0);
                EXPECT_EQ(outcome.misses, 0);
                EXPECT_FLOAT_EQ(outcome.resultLost, 0);
            } else {
                EXPECT_GT(outcome.misses, 0);
                EXPECT_GE(outcome.resultLost, c.sloppyPenalty - 1e-4f);
                if (c.sloppyPenalty == 0) {
                    EXPECT_FLOAT_EQ(outcome.resultLost, 0) << "this game scores nothing";
                }
            }
            // Through the game, the carry and the pour none falls off the worktop. (Where the poured food lands is
            // the next stage's matter.)
            for (int frame = 0;
                 frame < 60 * 15 && held && held->CurrentState().Value() != LevelBehaviourState::Finished; ++frame) {
                driver.Step();
            }
            const auto lost = std::ranges::count_if(
                pieces, [](const Ref<Rigidbody>& body) { return !body || body->GetNode().Position().y < -4; });
            EXPECT_EQ(lost, 0);
            if (const char* folder = std::getenv("JULIENNE_SHOTS"); folder && skill == BotSkill::Perfect) {
                driver.Wait(1);
                driver.Shot(std::string(folder) + "/" + c.game + "-end.png");
            }
            if (std::string(c.game) == "heat") {
                EXPECT_EQ(outcome.coins, skill == BotSkill::Perfect ? 10 : 0);
            }
        }
    }
}

}  // namespace
}  // namespace julienne::playtest
