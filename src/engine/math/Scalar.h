#pragma once

#include <cmath>
#include <numbers>

namespace julienne {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

/// Unlike std::clamp this is defined for `low > high`: the lower bound is tested first.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : (value > high ? high : value); }
constexpr int ClampInt(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when the two are equal.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }
/// 0 up to `edge0`, 1 from `edge1` on, eased in between.
constexpr float SmoothStep(float edge0, float edge1, float value) {
    const float t = InverseLerp(edge0, edge1, value);
    return t * t * (3.0f - 2.0f * t);
}
/// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

inline float SinDeg(float degrees) { return std::sin(degrees * kDegToRad); }
inline float CosDeg(float degrees) { return std::cos(degrees * kDegToRad); }

/// Wraps `value` into 0..length; 0 when there is no length.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180 degrees.
float DeltaAngle(float fromDegrees, float toDegrees);
float MoveTowards(float current, float target, float maxStep);
/// Equal up to a few units in the last place.
bool Approximately(float a, float b);

/// Conversions that saturate at the ends of the range and turn NaN into 0.
int TruncateToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// Halves go to the even neighbour.
int RoundToInt(float value);

/// Sum that wraps at 32 bits, for seeds.
constexpr int WrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
/// Sum that stops at the ends of the range, for balances and counters.
int SaturatingAdd(int a, int b);

}  // namespace julienne
