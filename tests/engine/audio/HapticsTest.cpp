/*
 * Plays haptic patterns against the test platform's vibration counter, which is set to zero before
 * each Play so that a count belongs to one pattern alone.
 */
#include <gtest/gtest.h>

#include "engine/audio/Haptics.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class HapticsTest : public EngineTest {};

TEST_F(HapticsTest, APatternBuzzesAtOnceAndPlaysOutOnLaterFrames) {
    struct Case {
        HapticPulse pulse;
        int buzzes;
    };
    for (const Case& row : {Case{HapticPulse::Selection, 1}, Case{HapticPulse::Heavy, 1}, Case{HapticPulse::Success, 2},
                            Case{HapticPulse::Error, 3}}) {
        platform.vibrations = 0;
        Haptics::Play(row.pulse);
        EXPECT_EQ(platform.vibrations, 1) << "the first buzz comes inside the call";
        // Leaves time for the buzzes that follow the first, such as Error's second and third,
        // before the count is read.
        Wait(0.5f);
        EXPECT_EQ(platform.vibrations, row.buzzes);
        // A game paused by its time scale still feels the whole pattern.
        Time::SetScale(0);
        platform.vibrations = 0;
        Haptics::Play(row.pulse);
        Wait(0.5f);
        EXPECT_EQ(platform.vibrations, row.buzzes);
        // Back to normal speed, or the next row's first run would be a paused one too.
        Time::SetScale(1);
        for (const Haptics::Buzz& buzz : Haptics::Pattern(row.pulse)) {
            EXPECT_GT(buzz.strength, 0);
            EXPECT_LE(buzz.strength, 1);
        }
    }
}

}  // namespace
}  // namespace julienne
