/*
 * Compares FrameTimeHistogram's percentiles with exact ones taken from the same values, and checks
 * which frames RecentFrames still holds once it is full.
 */
#include "playtest/FrameTimes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace julienne {
namespace {

// Takes a copy because nth_element reorders it. The index is cut down, not rounded: for 50003
// values a share of 0.99 gives 49501.98, so index 49501. The values must not be empty, or size() -
// 1 wraps.
float Exact(std::vector<float> values, float share) {
    const auto index = static_cast<std::size_t>(share * static_cast<float>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

TEST(FrameTimesTest, TheHistogramsPercentilesStayWithinABucketOfTheExactOnes) {
    std::mt19937 random(7);
    // Frame times as a run gives them: most short, a tail of slow frames, a few zero, one very long.
    std::lognormal_distribution<float> frame(-1.0f, 1.2f);
    std::vector<float> values;
    for (int i = 0; i < 50000; ++i) values.push_back(frame(random));
    values.insert(values.end(), {0.0f, 0.0f, 25000.0f});
    FrameTimeHistogram histogram;
    for (const float value : values) histogram.Add(value);
    EXPECT_EQ(histogram.Count(), static_cast<std::int64_t>(values.size()));
    EXPECT_EQ(histogram.Max(), 25000.0f);
    for (const float share : {0.0f, 0.5f, 0.9f, 0.99f, 0.999f, 1.0f}) {
        const float exact = Exact(values, share);
        const float read = histogram.Percentile(share);
        EXPECT_GE(read, exact) << share;
        // The read value may lie above the exact one by one bucket's ratio at most. For an exact
        // value of zero that bound would be zero too, so kSmallest takes over.
        EXPECT_LE(read, std::max(exact * FrameTimeHistogram::kRatio, FrameTimeHistogram::kSmallest)) << share;
    }
    EXPECT_EQ(FrameTimeHistogram().Percentile(0.99f), 0.0f);
}

TEST(FrameTimesTest, TheRecentFramesKeepTheLastOnesInOrder) {
    RecentFrames recent(4);
    for (std::int64_t frame = 0; frame < 3; ++frame) recent.Add(frame, {float(frame), 0, 0});
    ASSERT_EQ(recent.Since(1).size(), 2u);
    EXPECT_EQ(recent.Since(1).front().milliseconds, 1.0f);
    for (std::int64_t frame = 3; frame < 10; ++frame) recent.Add(frame, {float(frame), 0, 0});
    // Ten frames went into four places, so 6 to 9 remain; asking from 0 then gives just those
    // four.
    EXPECT_EQ(recent.Oldest(), 6);
    const std::vector<RecentFrames::Frame> kept = recent.Since(0);
    ASSERT_EQ(kept.size(), 4u);
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].milliseconds, float(6 + i));
    EXPECT_TRUE(recent.Since(10).empty());
}

}  // namespace
}  // namespace julienne
