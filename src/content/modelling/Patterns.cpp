#include "content/modelling/Patterns.h"

#include <algorithm>
#include <cmath>

namespace julienne::content {
namespace {

/// Keeps the layers of different seeds far apart.
constexpr int kSeedStride = 1013;

float Ease(float t) { return SmoothStep(0, 1, t); }

/// Value noise over a lattice whose nodes have the values `valueAt(x, y)`.
template <class ValueAt>
float LatticeNoise(Vector2 point, ValueAt valueAt) {
    const Vector2 cell(std::floor(point.x), std::floor(point.y));
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
    const auto at = [&](int dx, int dy) { return valueAt(x + dx, y + dy); };
    const float across = Ease(point.x - cell.x);
    return LerpUnclamped(LerpUnclamped(at(0, 0), at(1, 0), across), LerpUnclamped(at(0, 1), at(1, 1), across),
                         Ease(point.y - cell.y));
}

}  // namespace

Color Ramp(float at, std::initializer_list<ColorStop> stops) {
    const ColorStop* previous = stops.begin();
    if (at <= previous->at) return previous->color;
    for (const ColorStop& stop : stops) {
        if (at < stop.at) return Lerp(previous->color, stop.color, (at - previous->at) / (stop.at - previous->at));
        previous = &stop;
    }
    return previous->color;
}

float Below(float value, float limit, float softness) {
    return SmoothStep(limit + softness / 2, limit - softness / 2, value);
}

float Stripe(float value) { return std::abs(value - std::floor(value + 0.5f)); }

float SegmentDistance(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 line = to - from;
    const float along = Dot(point - from, line) / std::max(Dot(line, line), 1e-12f);
    return Distance(point, from + line * std::clamp(along, 0.0f, 1.0f));
}

float Hash(int x, int y, int z) {
    uint32_t bits = static_cast<uint32_t>(x) * 0x8DA6B343u + static_cast<uint32_t>(y) * 0xD8163841u +
                    static_cast<uint32_t>(z) * 0xCB1AB31Fu + 0x9E3779B9u;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float Noise(Vector2 point, int seed) {
    return LatticeNoise(point, [seed](int x, int y) { return Hash(x, y, seed); });
}

float Noise(Vector3 point, int seed) {
    const float floor = std::floor(point.z);
    const int layer = static_cast<int>(floor) + seed * kSeedStride;
    return LerpUnclamped(Noise(point.XY(), layer), Noise(point.XY(), layer + 1), Ease(point.z - floor));
}

float TilingNoise(Vector2 uv, int across, int up, int seed) {
    const auto wrap = [](int i, int period) { return (i % period + period) % period; };
    return LatticeNoise(uv * Vector2(across, up),
                        [&](int x, int y) { return Hash(wrap(x, across), wrap(y, up), seed); });
}

float Spots(Vector2 point, int seed) {
    // Each point keeps to the middle of its square, so only the four nearest squares can hold the nearest one.
    const int left = FloorToInt(point.x - 0.5f), bottom = FloorToInt(point.y - 0.5f);
    float nearest = 1;
    for (int y = bottom; y <= bottom + 1; ++y) {
        for (int x = left; x <= left + 1; ++x) {
            const Vector2 jitter(Hash(x, y, 2 * seed), Hash(x, y, 2 * seed + 1));
            nearest = std::min(nearest, Distance(point, Vector2(x + 0.2f, y + 0.2f) + jitter * 0.6f));
        }
    }
    return nearest;
}

}  // namespace julienne::content
