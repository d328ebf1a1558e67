/*
 * Frame times go into logarithmic buckets, and percentiles come from counting through the buckets
 * upwards until the wanted rank is passed. Beside that, a ring keeps the latest frames
 * individually. Its slot is the frame number modulo the capacity, so Add and Since agree on
 * positions without a stored head.
 */
#include "playtest/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace julienne {
namespace {

std::size_t BucketOf(float milliseconds) {
    // The negated test also sends NaN here, along with zero and negative values, before the
    // logarithm.
    if (!(milliseconds > FrameTimeHistogram::kSmallest)) return 0;
    const double index = std::ceil(std::log(static_cast<double>(milliseconds / FrameTimeHistogram::kSmallest)) /
                                   std::log(static_cast<double>(FrameTimeHistogram::kRatio)));
    return std::min(static_cast<std::size_t>(index), FrameTimeHistogram::kBuckets - 1);
}

/// The upper edge of a bucket: every value in it is at most this.
float UpperEdge(std::size_t bucket) {
    return static_cast<float>(static_cast<double>(FrameTimeHistogram::kSmallest) *
                              std::pow(static_cast<double>(FrameTimeHistogram::kRatio), static_cast<double>(bucket)));
}

}  // namespace

void FrameTimeHistogram::Add(float milliseconds) {
    ++_buckets[BucketOf(milliseconds)];
    ++_count;
    _max = std::max(_max, milliseconds);
}

float FrameTimeHistogram::Percentile(float share) const {
    if (_count == 0) return 0;
    // The cast rounds down: share 0.5 of 4 frames gives 1.5, so index 1, the second smallest.
    const auto index = static_cast<std::int64_t>(share * static_cast<float>(_count - 1));
    std::int64_t seen = 0;
    for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
        seen += _buckets[bucket];
        // The last bucket also holds every slower frame: its edge says nothing of them.
        if (seen > index) return bucket == kBuckets - 1 ? _max : std::min(UpperEdge(bucket), _max);
    }
    return _max;
}

RecentFrames::RecentFrames(std::size_t capacity) : _capacity(std::max<std::size_t>(capacity, 1)) {}

void RecentFrames::Add(std::int64_t frame, Frame values) {
    _next = frame + 1;
    if (_ring.size() < _capacity) {
        _ring.push_back(values);
    } else {
        // Frames numbered from 0 without gaps filled slots in order, so this slot holds the oldest
        // frame: with capacity 4, frame 5 replaces frame 1.
        _ring[static_cast<std::size_t>(frame) % _capacity] = values;
    }
}

std::int64_t RecentFrames::Oldest() const { return _next - static_cast<std::int64_t>(_ring.size()); }

std::vector<RecentFrames::Frame> RecentFrames::Since(std::int64_t first) const {
    std::vector<Frame> frames;
    for (std::int64_t frame = std::max(first, Oldest()); frame < _next; ++frame) {
        frames.push_back(_ring[static_cast<std::size_t>(frame) % _capacity]);
    }
    return frames;
}

}  // namespace julienne
