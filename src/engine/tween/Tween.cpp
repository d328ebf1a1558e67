/*
 * Runs timed steps that move a node's properties or feed a setter. Play registers a timer that
 * calls Advance every frame; Advance adds the time passed and starts, applies or finishes each
 * step that is due. End is the one way out, for a natural finish as well as for Kill and Complete.
 * Callbacks may end the tween while its steps are being walked, so the loops test `ended` before
 * each step.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/tween/TweenState.h"

namespace julienne {

namespace {

// Start values are read when the step begins, not when the tween is made, so a later step sets out
// from wherever the node is by then. A Value step has its start already.
void Begin(TweenState& state, TweenStep& step) {
    step.started = true;
    Node* node = state.target.Get();
    if (!node) return;
    switch (step.property) {
        case TweenProperty::Position: step.from = node->Position(); break;
        case TweenProperty::LocalPosition: step.from = node->LocalPosition(); break;
        case TweenProperty::Rotation: step.fromRotation = node->Rotation(); break;
        case TweenProperty::LocalRotation: step.fromRotation = node->LocalRotation(); break;
        case TweenProperty::LocalScale: step.from = node->LocalScale(); break;
        case TweenProperty::None:
        case TweenProperty::Value: break;
    }
}

/// `share` is the eased progress; at the end the exact end values are written, whatever the easing gives there.
void Apply(TweenState& state, TweenStep& step, float share, bool atEnd) {
    Node* node = state.target.Get();
    // Unclamped, so that an easing may overshoot: from 0 to 10, a share of 1.1 gives 11.
    const Vector3 vector = atEnd ? step.to : LerpUnclamped(step.from, step.to, share);
    const Quaternion rotation = atEnd ? step.toRotation : SlerpUnclamped(step.fromRotation, step.toRotation, share);
    switch (step.property) {
        case TweenProperty::Position:
            if (node) node->SetPosition(vector);
            break;
        case TweenProperty::LocalPosition:
            if (node) node->SetLocalPosition(vector);
            break;
        case TweenProperty::Rotation:
            if (node) node->SetRotation(rotation);
            break;
        case TweenProperty::LocalRotation:
            if (node) node->SetLocalRotation(rotation);
            break;
        case TweenProperty::LocalScale:
            if (node) node->SetLocalScale(vector);
            break;
        case TweenProperty::Value:
            Call(step.setter, atEnd ? step.toValue : LerpUnclamped(step.fromValue, step.toValue, share));
            break;
        case TweenProperty::None: break;
    }
}

void Finish(TweenState& state, TweenStep& step) {
    if (!step.started) Begin(state, step);
    // Set before the callbacks run, so that a Complete called from one of them does not finish
    // this step a second time.
    step.finished = true;
    Apply(state, step, 1, true);
    Call(step.call);
}

}  // namespace

void TweenState::Play() {
    if (playing) return;
    playing = true;
    // The timer's callback shares ownership, so the tween plays on when nobody keeps a handle. End
    // disposes of the timer.
    auto self = std::shared_ptr<TweenState>(shared_from_this());
    timer = Timer::EveryFrame(owner, [self] { self->Advance(self->unscaled ? Time::UnscaledDelta() : Time::Delta()); });
}

void TweenState::Advance(float seconds) {
    if (ended) return;
    // `hasTarget` tells a tween that never had a target from one whose target is gone. The latter
    // ends without calling onComplete.
    if (hasTarget && !target) {
        End(false);
        return;
    }
    elapsed += seconds;
    bool allFinished = true;
    // By index: a callback may end the tween, and nothing adds steps while it plays.
    for (size_t i = 0; i < steps.size() && !ended; ++i) {
        TweenStep& step = steps[i];
        if (step.finished) continue;
        if (elapsed < step.start) {
            allFinished = false;
            continue;
        }
        // A step that starts at 1 and lasts 2 seconds is at 0.25 when 1.5 have elapsed. One
        // without duration is finished at once, which also avoids dividing by zero.
        const float progress = step.seconds > 0 ? (elapsed - step.start) / step.seconds : 1.0f;
        if (progress >= 1) {
            Finish(*this, step);
        } else {
            if (!step.started) Begin(*this, step);
            Apply(*this, step, step.easing.Apply(progress), false);
            allFinished = false;
        }
    }
    // Both tests are needed: `length` may reach beyond the end of the last step.
    if (!ended && allFinished && elapsed >= length) End(true);
}

void TweenState::End(bool complete) {
    if (ended) return;
    // Set before onComplete runs, so that a Kill or Complete from inside it returns at once and
    // the callback runs only once.
    ended = true;
    timer.Dispose();
    if (complete) Call(onComplete);
}

Tween Tween::Float(Owner owner, float from, float to, float seconds, std::function<void(float)> setter,
                   TweenEasing easing, Callback onComplete) {
    auto state = std::make_shared<TweenState>();
    state->owner = owner;
    TweenStep step;
    step.property = TweenProperty::Value;
    step.seconds = std::max(seconds, 0.0f);
    step.easing = std::move(easing);
    step.fromValue = from;
    step.toValue = to;
    step.setter = std::move(setter);
    state->length = step.seconds;
    state->steps.push_back(std::move(step));
    state->onComplete = std::move(onComplete);
    // Comes last because Play hands the owner to the timer, which needs it set.
    state->Play();
    return Tween(state);
}

void Tween::Kill() {
    if (_state) _state->End(false);
}

void Tween::Complete() {
    if (!_state || _state->ended || !_state->owner.IsAlive()) return;
    // Keep the state while its own callbacks run, even if they drop the last other handle.
    const std::shared_ptr<TweenState> state = _state;
    // Steps that have not started are finished too, in order, so each setter gets its end value
    // and each step's callback runs.
    for (size_t i = 0; i < state->steps.size() && !state->ended; ++i) {
        if (!state->steps[i].finished) Finish(*state, state->steps[i]);
    }
    // Makes Elapsed report the full length after an early completion.
    state->elapsed = std::max(state->elapsed, state->length);
    state->End(true);
}

bool Tween::IsActive() const {
    return _state && _state->playing && !_state->ended && _state->owner.IsAlive() &&
           (!_state->hasTarget || _state->target);
}

float Tween::Elapsed() const { return _state ? _state->elapsed : 0.0f; }

}  // namespace julienne
