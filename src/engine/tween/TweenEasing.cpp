/*
 * Turns a tween's progress into the share of the way covered. An easing that holds a curve hands
 * it the progress as given; otherwise the progress is clamped to 0..1 and put through the formula
 * of the chosen shape. Nothing here keeps state, so equal inputs give equal results.
 */
#include "engine/tween/TweenEasing.h"

#include <cmath>

namespace julienne {

namespace {

/// How far Back overshoots.
constexpr float kBack = 1.70158f;

// Four parabolas in turn, each shifted to its own middle and lifted so that neighbours meet at 1.
// As 7.5625 is 2.75 squared, the first reaches 1 at t = 1/2.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

}  // namespace

float EvaluateEase(TweenEase ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case TweenEase::Linear: return t;
        case TweenEase::InSine: return 1 - std::cos(t * kPi / 2);
        case TweenEase::OutSine: return std::sin(t * kPi / 2);
        case TweenEase::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case TweenEase::InQuad: return t * t;
        case TweenEase::OutQuad: return 1 - (1 - t) * (1 - t);
        case TweenEase::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case TweenEase::InCubic: return t * t * t;
        case TweenEase::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        case TweenEase::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case TweenEase::InBack: return t * t * ((kBack + 1) * t - kBack);
        case TweenEase::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case TweenEase::InOutBack: {
            constexpr float k = kBack * 1.525f;
            if (t < 0.5f) return 2 * t * t * ((k + 1) * 2 * t - k);
            const float u = 2 * t - 2;
            return (u * u * ((k + 1) * u + k) + 2) / 2;
        }
        case TweenEase::OutElastic:
            // At 1 the formula gives about 1.0005, since the sine is still 0.5 there, so the ends
            // are returned as they are.
            if (t == 0 || t == 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case TweenEase::OutBounce: return OutBounce(t);
    }
    return t;
}

float TweenEasing::Apply(float progress) const {
    return curve ? curve->Evaluate(progress) : EvaluateEase(ease, progress);
}

}  // namespace julienne
