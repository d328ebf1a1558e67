/*
 * Collects steps into a shared state, then starts that state and returns a handle to it. Each step
 * method fills in a step and passes it to Add, which alone decides when it starts, from the length
 * so far and the flag that Join leaves. The other options write straight to the state.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenState.h"

namespace julienne {

TweenSequence::TweenSequence(Node& target) : TweenSequence(target, Owner(target)) {}

TweenSequence::TweenSequence(Node& target, Owner owner) : _state(std::make_shared<TweenState>()) {
    _state->owner = owner;
    _state->target = &target;
    // Add tests this flag, not the reference, to tell whether steps that change a node are
    // allowed.
    _state->hasTarget = true;
}

TweenSequence::TweenSequence(Owner owner) : _state(std::make_shared<TweenState>()) { _state->owner = owner; }

// The property stays None, so the step changes nothing and only takes up time, pushing later steps
// back.
TweenSequence& TweenSequence::Wait(float seconds) {
    TweenStep step;
    step.seconds = seconds;
    return Add(std::move(step));
}

TweenSequence& TweenSequence::Move(Vector3 position, float seconds, TweenEasing easing) {
    // The braces follow the field order of TweenStep, so reordering its fields breaks these calls.
    // The 0 is a start time that Add replaces, and the empty braces leave the start position at
    // its default.
    return Add({TweenProperty::Position, 0, seconds, std::move(easing), {}, position});
}

TweenSequence& TweenSequence::MoveLocal(Vector3 position, float seconds, TweenEasing easing) {
    return Add({TweenProperty::LocalPosition, 0, seconds, std::move(easing), {}, position});
}

TweenSequence& TweenSequence::Rotate(Quaternion rotation, float seconds, TweenEasing easing) {
    return Add({TweenProperty::Rotation, 0, seconds, std::move(easing), {}, {}, {}, rotation});
}

TweenSequence& TweenSequence::RotateLocal(Quaternion rotation, float seconds, TweenEasing easing) {
    return Add({TweenProperty::LocalRotation, 0, seconds, std::move(easing), {}, {}, {}, rotation});
}

TweenSequence& TweenSequence::Scale(Vector3 localScale, float seconds, TweenEasing easing) {
    return Add({TweenProperty::LocalScale, 0, seconds, std::move(easing), {}, localScale});
}

TweenSequence& TweenSequence::Float(float from, float to, float seconds, std::function<void(float)> setter,
                                    TweenEasing easing) {
    TweenStep step{TweenProperty::Value, 0, seconds, std::move(easing)};
    step.fromValue = from;
    step.toValue = to;
    step.setter = std::move(setter);
    return Add(std::move(step));
}

// Takes no time, so a step added next without Join starts at the same moment.
TweenSequence& TweenSequence::Call(Callback callback) {
    TweenStep step;
    step.call = std::move(callback);
    return Add(std::move(step));
}

TweenSequence& TweenSequence::Join() {
    _joinNext = true;
    return *this;
}

TweenSequence& TweenSequence::Unscaled() {
    _state->unscaled = true;
    return *this;
}

TweenSequence& TweenSequence::OnComplete(Callback callback) {
    _state->onComplete = std::move(callback);
    return *this;
}

Tween TweenSequence::Play() {
    if (_state->playing) Log::Error("a tween sequence was played twice");
    _state->Play();
    return Tween(_state);
}

TweenSequence& TweenSequence::Add(TweenStep step) {
    if (step.property != TweenProperty::None && step.property != TweenProperty::Value && !_state->hasTarget) {
        Log::Error("a tween sequence without a node cannot move, turn or scale");
        return *this;
    }
    std::vector<TweenStep>& steps = _state->steps;
    // A negative duration counts as zero, so a step cannot end before it starts.
    step.seconds = std::max(step.seconds, 0.0f);
    // A joined step starts with the one before it; any other after everything so far.
    step.start = _joinNext && !steps.empty() ? steps.back().start : _state->length;
    _joinNext = false;
    // The maximum matters when a joined step is shorter than its neighbour. Wait(0.2), Move(0.5),
    // Join, Rotate(0.3) start at 0, 0.2 and 0.2; the length stays 0.7, and the next step starts
    // there.
    _state->length = std::max(_state->length, step.start + step.seconds);
    steps.push_back(std::move(step));
    return *this;
}

}  // namespace julienne
