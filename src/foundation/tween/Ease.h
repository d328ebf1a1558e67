#pragma once

#include <optional>

#include "engine/math/Curve.h"
#include "foundation/tween/MBTweenTypes.h"
#include "foundation/tween/TweenTypes.h"

namespace julienne {

/// Named shapes for the tween builders. The power and sine ones map onto the tweens' own easing; Back overshoots
/// (about 10 %) and Smooth eases both ends, through curves.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    Smooth,
};

/// How a tween of either set is eased to follow an `Ease`.
struct EaseShape {
    EasingMethod method = EasingMethod::None;
    EasingType type = EasingType::Linear;
    std::optional<Curve> curve;

    static EaseShape Of(Ease ease);
    MBTweenEasingMethod OlderMethod() const { return static_cast<MBTweenEasingMethod>(static_cast<int>(method)); }
    MBTweenEasingType OlderType() const { return static_cast<MBTweenEasingType>(static_cast<int>(type)); }
};

}  // namespace julienne
