/*
 * Drives the clock of a tween: the state setters choose direction, time and curve, OnUpdate
 * advances the time and turns it into a factor, and the subclass writes that factor to its target
 * in UpdateTweenWithFactor. Time counts up from 0 to the length on the way to the end and down to
 * 0 on the way to the begin, with the sign of _timeStepMultiplier as direction. Enabling starts
 * the per-frame work, so a finished play is a disabled component whose time rests at one of the
 * two limits.
 */
#include "foundation/tween/MBTweenBase.h"

#include <limits>

#include "engine/core/Time.h"

namespace julienne {

// Writes nothing to the target yet; the first write comes from OnUpdate once the delay has passed.
// The duration given here replaces the stored one and is used by later plays too.
void MBTweenBase::SetEndState(float newDelay, float newDuration) {
    RefreshValues();
    duration = newDuration;
    _selectedDelay = newDelay;
    _tweenFactor = 0;
    SetEnabled(true);
    _currentTime = 0;
    _currentDelay = 0;
    _timeStepMultiplier = 1;
    _onEndStateSetStarted.Raise();
    ChooseCurve(true);
}

void MBTweenBase::SetBeginState(float newDelay, float newDuration) {
    RefreshValues();
    duration = newDuration;
    _selectedDelay = newDelay;
    _tweenFactor = 1;
    SetEnabled(true);
    _currentDelay = 0;
    _timeStepMultiplier = -1;
    // Starts at the full length and counts down, so a curve is read from its right end to its
    // left.
    _currentTime = Length();
    _onBeginStateSetStarted.Raise();
    ChooseCurve(false);
}

void MBTweenBase::SetBeginStateImmediately() {
    RefreshValues();
    ChooseCurve(false);
    _timeStepMultiplier = -1;
    _tweenFactor = 0;
    _currentTime = 0;
    // Passes the plain 0, bypassing easing and curve, whereas a played return ends on Factor(0),
    // which a curve may place elsewhere.
    UpdateTweenWithFactor(0);
    SetEnabled(false);
    _onBeginStateSetStarted.Raise();
}

void MBTweenBase::SetEndStateImmediately() {
    RefreshValues();
    ChooseCurve(true);
    _timeStepMultiplier = 1;
    _tweenFactor = 1;
    _currentTime = Length();
    UpdateTweenWithFactor(1);
    SetEnabled(false);
    _onEndStateSetStarted.Raise();
}

void MBTweenBase::ChooseCurve(bool towardEnd) {
    if (easingMethod == MBTweenEasingMethod::DoubleCurve) {
        _currentCurve = towardEnd ? &endStateCurve : &beginStateCurve;
    } else if (easingMethod == MBTweenEasingMethod::Curve) {
        _currentCurve = &curve;
    }
}

float MBTweenBase::RelativeTime() const {
    const float length = Length();
    if (length > 0) return _currentTime / length;
    return _timeStepMultiplier < 0 ? 0.0f : 1.0f;
}

float MBTweenBase::Factor(float relativeTime) const {
    switch (easingMethod) {
        case MBTweenEasingMethod::Curve:
        case MBTweenEasingMethod::DoubleCurve:
            return _currentCurve ? _currentCurve->Evaluate(relativeTime) : relativeTime;
        case MBTweenEasingMethod::EaseIn: return MBTweenEasing::EaseIn(relativeTime, easingType);
        case MBTweenEasingMethod::EaseOut: return MBTweenEasing::EaseOut(relativeTime, easingType);
        case MBTweenEasingMethod::EaseInOut: return MBTweenEasing::EaseInOut(relativeTime, easingType);
        default: return relativeTime;
    }
}

void MBTweenBase::Apply(float factor) {
    _tweenFactor = factor;
    UpdateTweenWithFactor(factor);
}

void MBTweenBase::OnUpdate() {
    const float step = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    _currentDelay += step;
    // The frame that reaches the delay moves by its whole step: with a delay of 0.5 and steps of
    // 0.2, the third frame stands at 0.6 and moves the time by 0.2.
    if (_currentDelay < _selectedDelay) return;
    _currentTime += step * _timeStepMultiplier;
    const float length = Length();
    if (_timeStepMultiplier > 0 && _currentTime > length) {
        Apply(Factor(1));
        // Disabled before the events, so a listener that starts a new play is not switched off
        // again afterwards.
        SetEnabled(false);
        _currentTime = length;
        _onCompleteAction.Raise();
        if (looping == MBTweenLoopType::Loop) {
            // Repeats wait for the `delay` field, not for the delay passed to the first play.
            SetEndState(delay, duration);
        } else if (looping == MBTweenLoopType::PingPong) {
            SetBeginState(delay, duration);
        } else {
            _onEndStateSet.Raise();
        }
    } else if (_timeStepMultiplier < 0 && _currentTime < 0) {
        Apply(Factor(0));
        SetEnabled(false);
        _currentTime = 0;
        _onCompleteAction.Raise();
        if (looping == MBTweenLoopType::Loop) {
            SetBeginState(delay, duration);
        } else if (looping == MBTweenLoopType::PingPong) {
            SetEndState(delay, duration);
        } else {
            _onBeginStateSet.Raise();
        }
    } else {
        Apply(Factor(RelativeTime()));
    }
}

bool MBTweenBase::IsInBeginState() const {
    // A tween with a positive length that has never played has time 0 but multiplier 1, so it
    // counts as neither at its begin nor at its end.
    return !Enabled() && _timeStepMultiplier <= 0 && RelativeTime() <= std::numeric_limits<float>::denorm_min();
}

bool MBTweenBase::IsInEndState() const { return !Enabled() && _timeStepMultiplier >= 0 && RelativeTime() >= 1; }

void MBTweenBase::OnCreate() {
    FindTargets();
    if (!Enabled()) return;
    // Shows the begin values during the delay; it also disables the tween, so SetEndState has to
    // follow to enable it again.
    SetBeginStateImmediately();
    SetEndState(delay, duration);
}

void MBTweenBase::CopyBaseFrom(const MBTweenBase& source) {
    duration = source.duration;
    durationScale = source.durationScale;
    delay = source.delay;
    easingMethod = source.easingMethod;
    easingType = source.easingType;
    curve = source.curve;
    beginStateCurve = source.beginStateCurve;
    endStateCurve = source.endStateCurve;
    looping = source.looping;
    ignoreTimeScale = source.ignoreTimeScale;
}

}  // namespace julienne
