#pragma once

#include <optional>

#include "engine/math/Curve.h"

namespace julienne {

/// Standard shapes of a tween's progress. Back overshoots a little; Elastic and Bounce settle on the end.
enum class TweenEase {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Maps a tween's progress, 0..1, to the share of the way it has come: by a standard shape or by a curve over 0..1.
struct TweenEasing {
    TweenEase ease = TweenEase::OutQuad;
    std::optional<Curve> curve;

    TweenEasing() = default;
    TweenEasing(TweenEase ease) : ease(ease) {}
    TweenEasing(Curve curve) : curve(std::move(curve)) {}

    /// 0 at 0 and 1 at 1 for every shape; a curve gives what it holds there.
    float Apply(float progress) const;
};

/// The shape at `t` in 0..1.
float EvaluateEase(TweenEase ease, float t);

}  // namespace julienne
