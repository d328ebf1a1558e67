/*
 * Wrapping, stepping, comparing and rounding of numbers, with the awkward inputs settled here:
 * negative values wrap upwards, and conversions to int are limited before the cast.
 */
#include "engine/math/Scalar.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace julienne {

namespace {
using IntLimits = std::numeric_limits<int>;
}

float Repeat(float value, float length) {
    if (length <= 0.0f) return 0.0f;
    // Rounding down makes -30 in 360 come out as 330. The clamp catches results that rounding
    // pushes just outside.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2.0f) - length); }

float DeltaAngle(float fromDegrees, float toDegrees) {
    // From 350 to 10 the difference of -340 wraps to 20. An exact half turn comes out as 180, not
    // -180.
    const float delta = Repeat(toDegrees - fromDegrees, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

bool Approximately(float a, float b) {
    // The smallest normal float keeps the tolerance above 0, without which 0 would not equal 0.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // Clamped as a double, which holds both int limits exactly; a float would round the upper one
    // up to 2147483648, out of range for the cast.
    return static_cast<int>(std::clamp<double>(value, IntLimits::min(), IntLimits::max()));
}

int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }
int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }

int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, IntLimits::min(), IntLimits::max()));
}

}  // namespace julienne
