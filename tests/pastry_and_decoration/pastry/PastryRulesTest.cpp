/*
 * Checks three pure rules of the pastry stages without building a scene: the verdict on the oven
 * dial, the split between browning and burning, and the fewest drops a waffle needs. Cases are
 * tables whose failure messages carry their input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "level/qte/ReleaseInTimeEvent.h"
#include "pastry_and_decoration/oven/BakerLevelStage.h"
#include "pastry_and_decoration/waffle/WafflemakerRecipeStage.h"

namespace julienne {
namespace {

TEST(BakeVerdictTest, TheHandIsJudgedAgainstTheWindowsAsTheDialDrawsThem) {
    ReleaseInTimeEventDesc preset;
    preset.generalDuration = 4;
    preset.perfectTimeDelay = 2.0f;
    preset.perfectTimeDuration = 0.4f;
    preset.correctTimeDelay = 1.6f;
    preset.correctTimeDuration = 1.4f;
    struct Case {
        float seconds;
        BakeVerdict verdict;
    };
    // The correct window runs from 1.6 to 3.0 s and the perfect one from 2.0 to 2.4 s inside it.
    // Judge takes a fraction of the dial, so 2.2 s goes in as 0.55. The starts and ends tested
    // here count as inside.
    for (const Case& c :
         {Case{2.2f, BakeVerdict::Perfect}, Case{2.0f, BakeVerdict::Perfect}, Case{1.8f, BakeVerdict::Correct},
          Case{3.0f, BakeVerdict::Correct}, Case{3.2f, BakeVerdict::Fail}, Case{4.0f, BakeVerdict::Fail},
          Case{0.5f, BakeVerdict::Fail}}) {
        EXPECT_EQ(BakerLevelStage::Judge(preset, c.seconds / 4), c.verdict) << c.seconds;
    }
    preset.generalDuration = 0;
    EXPECT_EQ(BakerLevelStage::Judge(preset, 0.5f), BakeVerdict::Fail) << "no duration, no windows";
}

TEST(BakeBrowningTest, ThePieBrownsUpToThePerfectWindowsEndAndBurnsAfterIt) {
    struct Case {
        float p, split, browning, burning;
    };
    // Past the split, burning is the share of the remaining time: (0.75 - 0.5) / (1 - 0.5) = 0.5.
    for (const Case& c :
         {Case{0.25f, 0.5f, 0.5f, 0}, Case{0.5f, 0.5f, 1, 0}, Case{0.75f, 0.5f, 1, 0.5f}, Case{1, 0.5f, 1, 1},
          // A perfect window that ends with the dial leaves no time to burn, and no 0 / 0.
          Case{0.99f, 1, 0.99f, 0}, Case{1, 1, 1, 0}}) {
        const auto [browning, burning] = BakerLevelStage::Browning(c.p, c.split);
        EXPECT_FALSE(std::isnan(browning) || std::isnan(burning)) << c.p << " " << c.split;
        EXPECT_NEAR(browning, c.browning, 1e-5f) << c.p << " " << c.split;
        EXPECT_NEAR(burning, c.burning, 1e-5f) << c.p << " " << c.split;
    }
}

TEST(WafflemakerRecipeStageTest, SeventyPercentOfTheDropsRoundedHalfToEvenMustLand) {
    WafflemakerRecipeStage stage;
    // 15 drops give 10.5, which goes to the even 10 rather than 11.
    for (const auto& [drops, least] : {std::pair{100, 70}, {15, 10}, {1, 1}, {0, 0}}) {
        stage.dropsCount = drops;
        EXPECT_EQ(stage.MinDropsCount(), least) << drops;
    }
}

}  // namespace
}  // namespace julienne
