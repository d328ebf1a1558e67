#pragma once

#include "foundation/tween/TweenTypes.h"

namespace julienne {

/// The shapes of a tween's progress. The linear step is the relative time, taken in double precision and not clamped:
/// the formulas run on beyond 0 and 1.
class Easing {
public:
    static float EaseIn(double linearStep, EasingType type);
    static float EaseOut(double linearStep, EasingType type);
    static float EaseInOut(double linearStep, EasingType type);
    /// Blends the step toward its ease-in value (acceleration > 0) or its ease-out value (< 0) by |acceleration|.
    static float Ease(double linearStep, float acceleration, EasingType type);
    /// `easeInType` shapes the first half, `easeOutType` the second.
    static float EaseInOut(double linearStep, EasingType easeInType, EasingType easeOutType);
};

}  // namespace julienne
