#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/tween/IMTween.h"
#include "foundation/tween/TweenEvent.h"

namespace julienne {

/// Moves one value of the scene from a start value to an end value over `duration` seconds. Each kind (position,
/// alpha, colour...) is a subclass that writes the eased factor to its target.
///
/// A playing tween steps once inside the play call and then from the next frame on, by the frame time, for as long as
/// its component lives: it keeps running on an inactive node. A timeline drives its tweens through `SetTime` instead.
class MTween : public Component, public IMTween {
public:
    using TweenEventList = std::vector<std::shared_ptr<TweenEvent>>;

    // Authored.
    Event<> onSetBeginState;
    Event<> onSetEndState;
    julienne::EasingMethod easingMethod = julienne::EasingMethod::None;
    /// Step unless set: a tween eased in, out or in-out without a type jumps halfway.
    julienne::EasingType easingType = julienne::EasingType::Step;
    /// Used when `easingMethod` is Curve; without one the tween runs linearly.
    std::optional<Curve> currentCurve;
    julienne::LoopType loopType = julienne::LoopType::None;
    /// Seconds; should be above 0. A tween of no length jumps to its end value.
    float duration = 1;
    /// Advances by the unscaled frame time, so it runs on while the game's time scale is 0.
    bool ignoreTimeScale = false;
    bool playOnCreate = false;
    float currentEditorTime = 0;

    Event<>& OnSetBeginState() override { return onSetBeginState; }
    Event<>& OnSetEndState() override { return onSetEndState; }
    MTweenState CurrentState() const override { return _tweenState; }
    /// Within the current pass, 0..duration.
    float CurrentTime() const override { return _currentTime; }
    float Duration() const override { return duration; }
    /// The time since the begin state, never wrapped by loops.
    float GlobalTime() const { return _globalTime; }
    int CurrentLoop() const { return _currentLoop; }
    julienne::EasingMethod EasingMethod() const { return easingMethod; }
    julienne::EasingType EasingType() const { return easingType; }
    const Curve* CurrentCurve() const { return currentCurve ? &*currentCurve : nullptr; }
    julienne::LoopType LoopType() const { return loopType; }
    const TweenEventList& TweenEvents() const { return _tweenEvents; }
    /// The seconds this tween advances by in this frame.
    float DeltaTime() const;

    void PlayForward() override;
    void Pause() override;
    void PlayBackward() override;
    void SetBeginState() override;
    void SetEndState() override;
    /// Ends playing and leaves every time as it is; a later play goes on from there.
    void Stop();
    void PlayForwardFromStart();
    void PlayBackwardFromEnd();
    /// Moves to a time in seconds from the begin. A later time plays forward, an earlier one backward, firing the
    /// timed events in between; a forward move from the end state and a backward one from the begin are ignored.
    void SetTime(float time);
    /// `SetTime` of a share of the duration, clamped to 0..1.
    void SetRelativeTime(float relativeTime);
    /// The direction rule of `SetTime` applied to the state alone; says whether a direction was taken.
    bool CheckTime(int loop, float currentTime, float prevTime);

    /// Runs `InitializeInternal` once.
    void Initialize();
    /// The eased factor of a relative time.
    float GetTweenFactor(float relativeTime) const;

    /// Adds a timed event, in seconds from the begin.
    TweenEvent& AddEvent(std::string eventName, float time,
                         ExecuteFlag flags = ExecuteFlag::Forward | ExecuteFlag::Backward);
    /// The authored listeners of the first event of that exact name, or false.
    bool TryGetEvent(std::string_view eventName, Event<>*& event) const;

    // Authoring aids: keep the events' times and relative times in step with the duration.
    void OnTweenEventsChange();
    void CheckDuration(float newDuration);
    /// Shows the tween at `currentEditorTime`, paused.
    void EditorCurrentTimeUpdate();

    void OnCreate() override;
    void OnDestroy() override;

protected:
    virtual void InitializeInternal() {}
    /// Writes the value of an eased factor to the target.
    virtual void UpdateInternal(float /*factor*/) {}

    /// The target if it lives; otherwise null, and a warning the first time.
    template <class T>
    T* Live(const Ref<T>& target) const {
        T* live = target.Get();
        if (!live) WarnMissing();
        return live;
    }
    void WarnMissing() const;
    void CopyTweenFrom(const MTween& source, const CopyMap& map);

private:
    void Play(float direction);
    void EnterBeginState();
    void EnterEndState();
    void SetTimeInternal(float time);
    void ExecuteEvents(int loop, float prevTime, float currentTime);
    void DefaultUpdate();
    void LoopUpdate();
    void PingPongUpdate();
    /// `time` over the duration; without a duration, 0 on the way to the begin and 1 on the way to the end.
    float Relative(float time) const;
    /// `time` wrapped into 0..length.
    static float Wrap(float time, float length);

    TweenEventList _tweenEvents;
    bool _isInitialized = false;
    float _currentTime = 0;
    int _currentLoop = 1;
    float _globalTime = 0;
    MTweenState _tweenState = MTweenState::None;
    Subscription _playing;
    /// Counts the calls that start, stop or jump, so that a play whose first step started another leaves that one be.
    unsigned _requests = 0;
    mutable bool _hasWarned = false;
};

}  // namespace julienne
