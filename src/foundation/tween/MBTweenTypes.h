#pragma once

#include "engine/core/Enum.h"
#include "foundation/tween/Easing.h"

namespace julienne {

// The older tween set's own enumerations; their numbers are stored in authored data.

/// DoubleCurve plays toward the end along `endStateCurve` and toward the begin along `beginStateCurve`.
NAMED_ENUM(MBTweenEasingMethod, None = 0, Curve = 1, EaseIn = 2, EaseOut = 3, EaseInOut = 4, DoubleCurve = 5);
NAMED_ENUM(MBTweenLoopType, None = 0, Loop = 1, PingPong = 2);
/// Numbered like `EasingType`.
NAMED_ENUM(MBTweenEasingType, Step = 0, Linear = 1, Sine = 2, Quadratic = 3, Cubic = 4, Quartic = 5, Quintic = 6);

/// The same functions as `Easing`.
class MBTweenEasing {
public:
    static float EaseIn(double step, MBTweenEasingType type) { return Easing::EaseIn(step, Convert(type)); }
    static float EaseOut(double step, MBTweenEasingType type) { return Easing::EaseOut(step, Convert(type)); }
    static float EaseInOut(double step, MBTweenEasingType type) { return Easing::EaseInOut(step, Convert(type)); }

private:
    static EasingType Convert(MBTweenEasingType type) { return static_cast<EasingType>(static_cast<int>(type)); }
};

}  // namespace julienne
