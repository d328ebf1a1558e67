#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Node.h"
#include "level/Level.h"
#include "playtest/Driver.h"
#include "playtest/ReachStage.h"
#include "playtest/StateReport.h"
#include "playtest/bot/StagePlayer.h"
#include "stations/drink/DrinkLevelStage.h"
#include "stations/drink/DrinkMachine.h"
#include "stations/drink/DrinkMachineButton.h"
#include "stations/drink/DrinkMachinePart.h"

namespace julienne::playtest {
namespace {

int Vibrations() {
    auto* headless = dynamic_cast<HeadlessPlatform*>(&Platform::Current());
    return headless ? headless->vibrations : 0;
}

std::set<const AudioSource*> PlayingLoops() {
    std::set<const AudioSource*> loops;
    for (AudioSource* source : Node::FindAllInScene<AudioSource>()) {
        if (source->IsPlaying() && source->Loop() && source->Clip() && source->Clip()->Name().rfind("Music", 0) != 0)
            loops.insert(source);
    }
    return loops;
}

/// Where a finger holds a station down: the first tap that pours at the drink machine, the middle elsewhere.
Vector2 HoldPoint(LevelStage& stage, Driver& driver) {
    if (auto* drink = dynamic_cast<DrinkLevelStage*>(&stage); drink && drink->DrinkMachine()) {
        for (const Ref<DrinkMachinePart>& part : drink->DrinkMachine()->DrinkMachineParts()) {
            if (!part || !part->IsConfigured() || !part->DrinkMachineButton()) continue;
            const BotTurn turn(driver, BotSkill::Perfect, {}, stage);
            if (auto at = turn.ToFraction(part->DrinkMachineButton()->GetNode().Position())) return *at;
        }
    }
    return {0.5f, 0.6f};
}

// The next button at any moment of a station's play, with a finger still down on it: the level goes on to its end,
// and nothing of the station goes on after it: no looping sound, no slow motion, and no vibration past the level.
TEST(StationSkipTest, TheNextButtonAtAnyMomentLeavesNoSoundVibrationOrSlowMotionRunning) {
    RegisterStationPlayers();
    struct Case {
        int level;
        LevelStageType type;
        const char* game;
        /// Whether to wait for the slow motion of a gesture before the skip.
        bool slowMotion;
    };
    for (const Case c :
         {Case{1, LevelStageType::FryingPanStage, "heat", false},
          Case{8, LevelStageType::FryingPanStage, "gestures", true},
          Case{7, LevelStageType::BlenderStage, "blender", false}, Case{3, LevelStageType::Drink, "drink", false}}) {
        for (const int heldFrames : {1, 40, 100}) {
            SCOPED_TRACE(fmt::format("{} after {} frames", c.game, heldFrames));
            Driver driver({});
            LevelStage* stage = ReachStage(driver, c.level, c.type);
            ASSERT_NE(stage, nullptr) << "the station was not reached";
            Level& level = *stage->CachedLevel();
            if (c.slowMotion) {
                // A gesture slows time while it waits for the finger.
                for (int frame = 0; frame < 60 * 20 && Time::Scale() >= 0.95f; ++frame) driver.Step();
                ASSERT_LT(Time::Scale(), 0.95f) << "no gesture slowed time";
            }
            driver.Down(HoldPoint(*stage, driver));
            driver.Step(heldFrames);
            const std::set<const AudioSource*> before = PlayingLoops();
            // The next button, pressed by a second finger while the first stays down.
            level.StartNextStage();
            driver.Wait(1);
            driver.Up();
            driver.Wait(1.5f);
            EXPECT_NEAR(Time::Scale(), 1, 1e-3f) << "time stays slowed";
            for (const AudioSource* loop : PlayingLoops()) {
                EXPECT_FALSE(before.contains(loop)) << loop->Clip()->Name() << " loops on";
            }
            // The rest of the level by the next button, to its end.
            std::string problem;
            for (int frame = 0; frame < 60 * 60 && level.CurrentState().Value() != Level::State::Finish; ++frame) {
                auto* current = dynamic_cast<LevelStage*>(level.CurrentLevelStage().Value());
                if (current && current->CurrentState().Value() == LevelBehaviourState::Started && frame % 30 == 0 &&
                    ButtonPoint("Next")) {
                    driver.Press("Next", problem);
                    continue;
                }
                driver.Step();
            }
            EXPECT_EQ(level.CurrentState().Value(), Level::State::Finish) << "the level did not end";
            // Later stages may buzz for their own feedback; once the level is over, nothing does.
            driver.Wait(1);
            const int vibrations = Vibrations();
            driver.Wait(2);
            EXPECT_EQ(Vibrations(), vibrations) << "a vibration goes on after the level";
        }
    }
}

}  // namespace
}  // namespace julienne::playtest
