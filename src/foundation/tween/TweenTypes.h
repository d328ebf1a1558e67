#pragma once

#include "engine/core/Enum.h"

namespace julienne {

// The numbers of these enumerations are stored in authored data.

NAMED_ENUM(MTweenState, None = 0, PlayedForward = 1, BeginState = 2, Pause = 3, PlayedBackward = 4, EndState = 5);

/// Marks a move of a tween's time from `from` to `to` as played forward or backward. A move towards the end a tween is
/// at already, or no move, changes nothing and gives false.
constexpr bool MarkPlayed(MTweenState& state, float to, float from) {
    if (to > from && state != MTweenState::EndState) {
        state = MTweenState::PlayedForward;
        return true;
    }
    if (to < from && state != MTweenState::BeginState) {
        state = MTweenState::PlayedBackward;
        return true;
    }
    return false;
}
NAMED_ENUM(LoopType, None = 0, Loop = 1, PingPong = 2);
NAMED_ENUM(EasingMethod, None = 0, Curve = 1, EaseIn = 2, EaseOut = 3, EaseInOut = 4);
NAMED_ENUM(EasingType, Step = 0, Linear = 1, Sine = 2, Quadratic = 3, Cubic = 4, Quartic = 5, Quintic = 6);

/// The directions in which a timed event fires; bit flags.
enum class ExecuteFlag : int { Forward = 2, Backward = 4 };
constexpr ExecuteFlag operator|(ExecuteFlag a, ExecuteFlag b) {
    return static_cast<ExecuteFlag>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(ExecuteFlag flags, ExecuteFlag flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// Where a position or rotation tween writes: the world pose or the pose within the parent.
NAMED_ENUM(Space, World = 0, Self = 1);

}  // namespace julienne
