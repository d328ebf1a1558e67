#pragma once

#include <functional>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenEasing.h"

namespace julienne {

/// What a step of a tween changes.
enum class TweenProperty { None, Position, LocalPosition, Rotation, LocalRotation, LocalScale, Value };

/// One step of a tween, on the sequence's own clock.
struct TweenStep {
    TweenProperty property = TweenProperty::None;
    float start = 0;
    float seconds = 0;
    TweenEasing easing;
    Vector3 from, to;
    Quaternion fromRotation, toRotation;
    float fromValue = 0, toValue = 0;
    std::function<void(float)> setter;
    Callback call;
    bool started = false;
    bool finished = false;
};

/// Shared by the handles of a tween and by its frame timer.
struct TweenState : std::enable_shared_from_this<TweenState> {
    Owner owner = kUnowned;
    Ref<Node> target;
    bool hasTarget = false;
    std::vector<TweenStep> steps;
    float elapsed = 0;
    float length = 0;
    bool unscaled = false;
    bool playing = false;
    bool ended = false;
    Callback onComplete;
    Subscription timer;

    /// Starts the frame timer.
    void Play();
    /// Moves on by `seconds`; ends it once every step has finished.
    void Advance(float seconds);
    void End(bool complete);
};

}  // namespace julienne
