#pragma once

#include "engine/math/Curve.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MBTweenTypes.h"

namespace julienne {

/// The base of the older tween set. It plays in its own per-frame hook while it is enabled: being enabled is being
/// under way (waiting for the delay or moving), and it disables itself at either end.
///
/// Author these disabled (`SetEnabled(false)` before the node wakes): an enabled one plays from begin to end as soon
/// as it is created.
class MBTweenBase : public Component {
public:
    /// Seconds; the length played is `duration` × `durationScale`.
    float duration = 1;
    float durationScale = 1;
    /// Seconds before a play starts moving.
    float delay = 0;
    MBTweenEasingMethod easingMethod = MBTweenEasingMethod::None;
    MBTweenEasingType easingType = MBTweenEasingType::Step;
    Curve curve = Curve::Linear();
    Curve beginStateCurve = Curve::Linear();
    Curve endStateCurve = Curve::Linear();
    MBTweenLoopType looping = MBTweenLoopType::None;
    bool ignoreTimeScale = false;

    /// At the end of every play, before the loop handling.
    Event<>& OnCompleteAction() { return _onCompleteAction; }
    Event<>& OnEndStateSet() { return _onEndStateSet; }
    Event<>& OnBeginStateSet() { return _onBeginStateSet; }
    Event<>& OnEndStateSetStarted() { return _onEndStateSetStarted; }
    Event<>& OnBeginStateSetStarted() { return _onBeginStateSetStarted; }

    float TweenFactor() const { return _tweenFactor; }
    float CurrentTime() const { return _currentTime; }
    float TimeStepMultiplier() const { return _timeStepMultiplier; }

    /// Plays from the begin to the end, after `delay`.
    void SetEndState() { SetEndState(delay, duration); }
    void SetEndState(float newDelay, float newDuration);
    /// Plays from the end back to the begin.
    void SetBeginState() { SetBeginState(delay, duration); }
    void SetBeginState(float newDelay, float newDuration);
    void SetBeginStateImmediately();
    void SetEndStateImmediately();
    /// Stops where it is.
    void Stop() { SetEnabled(false); }

    virtual bool IsInBeginState() const;
    virtual bool IsInEndState() const;

    void OnCreate() override;
    void OnUpdate() override;

protected:
    /// Fills missing targets from the node; runs on creation, before an enabled tween starts.
    virtual void FindTargets() {}
    virtual void RefreshValues() {}
    virtual void UpdateTweenWithFactor(float factor) = 0;

    void CopyBaseFrom(const MBTweenBase& source);

private:
    float Length() const { return duration * durationScale; }
    /// Without a length, 0 on the way to the begin and 1 on the way to the end.
    float RelativeTime() const;
    float Factor(float relativeTime) const;
    void Apply(float factor);
    void ChooseCurve(bool towardEnd);

    Event<> _onCompleteAction;
    Event<> _onEndStateSet;
    Event<> _onBeginStateSet;
    Event<> _onEndStateSetStarted;
    Event<> _onBeginStateSetStarted;

    float _tweenFactor = 0;
    float _currentTime = 0;
    float _currentDelay = 0;
    float _timeStepMultiplier = 1;
    float _selectedDelay = 0;
    const Curve* _currentCurve = nullptr;
};

}  // namespace julienne
