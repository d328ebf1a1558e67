#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace julienne {

/// Frame times over a whole run in memory that does not grow with the run: a histogram on a logarithmic scale
/// whose buckets are 0.2% wide, so that a percentile read from it is within 0.2% of the exact one, and the exact
/// largest value.
class FrameTimeHistogram {
public:
    void Add(float milliseconds);
    /// The value below which `share` of the frames lie, as `std::nth_element` would pick it from all of them
    /// (the frame at index share x (count - 1) in order), to within a bucket's width and never above the largest.
    float Percentile(float share) const;
    float Max() const { return _max; }
    std::int64_t Count() const { return _count; }

    static constexpr float kSmallest = 0.001f;
    static constexpr float kRatio = 1.002f;
    static constexpr std::size_t kBuckets = 8100;  // up to about 10 s a frame; slower frames share the last bucket

private:
    std::array<std::uint32_t, kBuckets> _buckets{};
    std::int64_t _count = 0;
    float _max = 0;
};

/// The most recent frames one by one, for the figures of a stretch of play such as a long chop, in a ring of fixed
/// size: older frames fall out of it.
class RecentFrames {
public:
    struct Frame {
        float milliseconds;
        float cpuMilliseconds;
        /// Game time at the start of the frame, seconds.
        float at;
    };

    explicit RecentFrames(std::size_t capacity);
    /// Records the frame numbered `frame` (frames are numbered from 0 without gaps).
    void Add(std::int64_t frame, Frame values);
    /// The frames from `first` (or the oldest still kept) to the last, oldest first.
    std::vector<Frame> Since(std::int64_t first) const;
    /// The number of the oldest frame still kept.
    std::int64_t Oldest() const;

private:
    std::vector<Frame> _ring;
    std::size_t _capacity;
    std::int64_t _next = 0;
};

}  // namespace julienne
