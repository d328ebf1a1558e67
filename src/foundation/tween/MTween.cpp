/*
 * Runs the clock of one tween and turns its moves into eased factors for the subclass. Frame steps
 * and scrubs meet in SetTime, which settles the direction in _tweenState; SetTimeInternal then
 * fires the timed events, moves _globalTime and lets the loop kind work out the time within the
 * pass. That time goes through Relative and GetTweenFactor to UpdateInternal. Entering the begin
 * or end state drops the frame subscription. Listeners run in the middle of this path and may call
 * back into the tween, which is why _requests is compared after a first step.
 */
#include "foundation/tween/MTween.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/tween/Easing.h"

namespace julienne {

float MTween::DeltaTime() const { return ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta(); }

void MTween::PlayForward() { Play(1.0f); }

void MTween::PlayBackward() { Play(-1.0f); }

void MTween::Play(float direction) {
    const unsigned request = ++_requests;
    _playing.Dispose();
    SetTime(_globalTime + DeltaTime() * direction);
    // A listener of that first step has started, stopped or set the tween itself: its request stands.
    if (request != _requests) return;
    // Armed even when the step reached an end: a later move away from it then plays on.
    _playing = Timer::EveryFrame(this, [this, direction] { SetTime(_globalTime + DeltaTime() * direction); });
}

void MTween::Pause() {
    // Counted so that a pause made by a listener during the first step of Play keeps Play from
    // arming the frame timer afterwards.
    ++_requests;
    _playing.Dispose();
    _tweenState = MTweenState::Pause;
}

void MTween::Stop() {
    ++_requests;
    _playing.Dispose();
    _tweenState = MTweenState::None;
}

// The public call counts as a request, while an end reached by playing goes straight to
// EnterBeginState and does not. Play can thus tell a listener's jump from its own step arriving at
// an end.
void MTween::SetBeginState() {
    ++_requests;
    EnterBeginState();
}

void MTween::SetEndState() {
    ++_requests;
    EnterEndState();
}

void MTween::PlayForwardFromStart() {
    SetBeginState();
    PlayForward();
}

void MTween::PlayBackwardFromEnd() {
    SetEndState();
    PlayBackward();
}

void MTween::EnterBeginState() {
    _playing.Dispose();
    currentEditorTime = 0;
    _currentTime = 0;
    _currentLoop = 1;
    if (_tweenState == MTweenState::BeginState) return;
    // Set before the step below: with no played direction in the state, ExecuteEvents fires
    // nothing and the loop update does not enter this state again.
    _tweenState = MTweenState::BeginState;
    SetTimeInternal(0);
    onSetBeginState.Raise();
}

void MTween::EnterEndState() {
    _playing.Dispose();
    currentEditorTime = duration;
    _currentTime = duration;
    _currentLoop = 1;
    if (_tweenState == MTweenState::EndState) return;
    _tweenState = MTweenState::EndState;
    // Takes back an overshoot: with a duration of 1, a frame step to 1.02 ends at exactly 1.
    SetTimeInternal(duration);
    onSetEndState.Raise();
}

void MTween::SetTime(float time) {
    if (MarkPlayed(_tweenState, time, _globalTime)) SetTimeInternal(time);
}

// Lands in the first pass even when loops have carried the clock further: 0.5 of a 4 s tween is 2
// s.
void MTween::SetRelativeTime(float relativeTime) { SetTime(Clamp01(relativeTime) * duration); }

bool MTween::CheckTime(int, float currentTime, float prevTime) {
    return MarkPlayed(_tweenState, currentTime, prevTime);
}

void MTween::SetTimeInternal(float time) {
    // Must come before the clock moves, since _globalTime is the start of the span to search. A
    // listener reading the clock sees the old time.
    ExecuteEvents(_currentLoop, _globalTime, time);
    _globalTime = time;
    switch (loopType) {
        case julienne::LoopType::Loop: LoopUpdate(); break;
        case julienne::LoopType::PingPong: PingPongUpdate(); break;
        default: DefaultUpdate(); break;
    }
}

void MTween::ExecuteEvents(int, float prevTime, float currentTime) {
    // A listener may add or drop events, or destroy this tween's node: the walk holds the events it started with.
    const TweenEventList events = _tweenEvents;
    for (const std::shared_ptr<TweenEvent>& event : events) {
        // The state is read again for each event, so a listener that pauses the tween keeps the
        // later ones from firing. Both edges of the span count: a step from 0 to 0.02 fires an
        // event at 0.
        if (_tweenState == MTweenState::PlayedBackward && HasFlag(event->executeFlag, ExecuteFlag::Backward)) {
            if (currentTime <= event->time && event->time <= prevTime) event->Execute(1);
        } else if (_tweenState == MTweenState::PlayedForward && HasFlag(event->executeFlag, ExecuteFlag::Forward)) {
            if (prevTime <= event->time && event->time <= currentTime) event->Execute(1);
        }
    }
}

void MTween::DefaultUpdate() {
    if (_tweenState == MTweenState::PlayedBackward && _globalTime <= 0) {
        EnterBeginState();
    } else if (_tweenState == MTweenState::PlayedForward && _globalTime >= duration) {
        EnterEndState();
    }
    // Read again: the listeners of an end may have moved the tween.
    _currentTime = _globalTime;
    UpdateInternal(GetTweenFactor(Relative(_globalTime)));
}

void MTween::LoopUpdate() {
    if (_tweenState == MTweenState::PlayedBackward) {
        // With a duration of 2 in loop 3, falling to 4 s goes back to loop 2.
        if (_globalTime <= duration * static_cast<float>(_currentLoop - 1)) {
            --_currentLoop;
            if (_globalTime <= 0) EnterBeginState();
        }
    } else if (_tweenState == MTweenState::PlayedForward) {
        if (_globalTime >= duration * static_cast<float>(_currentLoop)) ++_currentLoop;
    }
    _currentTime = Wrap(_globalTime, duration);
    UpdateInternal(GetTweenFactor(Relative(_currentTime)));
}

void MTween::PingPongUpdate() {
    if (_tweenState == MTweenState::PlayedBackward && _globalTime <= 0) EnterBeginState();
    _currentLoop = duration > 0 ? FloorToInt(_globalTime / duration) : 0;
    // Folds the clock into a rise and a fall. With a duration of 2, 3 s stays 3 within the 4 s
    // round trip and gives 2 - |3 - 2| = 1, on the way back.
    _currentTime = duration - std::abs(Wrap(_globalTime, 2 * duration) - duration);
    UpdateInternal(GetTweenFactor(Relative(_currentTime)));
}

float MTween::Wrap(float time, float length) {
    if (!(length > 0)) return 0;
    // Flooring makes negative times wrap upward: -0.25 in a length of 1 becomes 0.75. The clamp
    // takes up rounding.
    return Clamp(time - std::floor(time / length) * length, 0, length);
}

float MTween::Relative(float time) const {
    if (duration > 0) return time / duration;
    const bool towardBegin = _tweenState == MTweenState::BeginState || _tweenState == MTweenState::PlayedBackward;
    return towardBegin ? 0.0f : 1.0f;
}

float MTween::GetTweenFactor(float relativeTime) const {
    switch (easingMethod) {
        case julienne::EasingMethod::Curve:
            // Only the curve's input is clamped; its output may leave 0..1 and is passed on as it
            // is.
            return currentCurve ? currentCurve->Evaluate(Clamp01(relativeTime)) : relativeTime;
        case julienne::EasingMethod::EaseIn: return Easing::EaseIn(relativeTime, easingType);
        case julienne::EasingMethod::EaseOut: return Easing::EaseOut(relativeTime, easingType);
        case julienne::EasingMethod::EaseInOut: return Easing::EaseInOut(relativeTime, easingType);
        default: return relativeTime;
    }
}

void MTween::Initialize() {
    if (std::exchange(_isInitialized, true)) return;
    InitializeInternal();
}

TweenEvent& MTween::AddEvent(std::string eventName, float time, ExecuteFlag flags) {
    // Held by shared pointer, so the returned reference stays valid when the list grows.
    auto& event = *_tweenEvents.emplace_back(std::make_shared<TweenEvent>());
    event.eventName = std::move(eventName);
    event.time = time;
    event.relativeTime = duration > 0 ? time / duration : 0;
    event.executeFlag = flags;
    return event;
}

bool MTween::TryGetEvent(std::string_view eventName, Event<>*& event) const {
    for (const std::shared_ptr<TweenEvent>& candidate : _tweenEvents) {
        if (candidate->eventName == eventName) {
            event = &candidate->currentEvent;
            return true;
        }
    }
    event = nullptr;
    return false;
}

void MTween::OnTweenEventsChange() {
    for (const std::shared_ptr<TweenEvent>& event : _tweenEvents) {
        event->time = Clamp(event->time, 0, duration);
        event->relativeTime = duration > 0 ? event->time / duration : 0;
    }
}

void MTween::CheckDuration(float newDuration) {
    for (const std::shared_ptr<TweenEvent>& event : _tweenEvents) {
        event->time = Clamp(event->relativeTime * duration, 0, newDuration);
    }
}

void MTween::EditorCurrentTimeUpdate() {
    SetTime(currentEditorTime);
    _playing.Dispose();
    // SetTime may have left an end state, in which a further move the same way would be ignored.
    _tweenState = MTweenState::Pause;
}

void MTween::OnCreate() {
    Initialize();
    if (playOnCreate) PlayForward();
}

void MTween::OnDestroy() {
    for (const std::shared_ptr<TweenEvent>& event : _tweenEvents) {
        event->currentEvent.RemoveAll();
        event->OnExecute().RemoveAll();
    }
    onSetBeginState.RemoveAll();
    onSetEndState.RemoveAll();
    _playing.Dispose();
}

void MTween::WarnMissing() const {
    // Live comes here on each update without a target; the flag keeps that to one message per
    // tween.
    if (std::exchange(_hasWarned, true)) return;
    Log::Warning("{} on \"{}\" has nothing to move: its target is missing", TypeName(typeid(*this)), GetNode().Name());
}

void MTween::CopyTweenFrom(const MTween& source, const CopyMap&) {
    easingMethod = source.easingMethod;
    easingType = source.easingType;
    currentCurve = source.currentCurve;
    loopType = source.loopType;
    duration = source.duration;
    ignoreTimeScale = source.ignoreTimeScale;
    playOnCreate = source.playOnCreate;
    currentEditorTime = source.currentEditorTime;
    _tweenEvents.clear();
    for (const std::shared_ptr<TweenEvent>& event : source._tweenEvents) {
        // Each event is cloned, so retiming one on the copy leaves the source's alone. The clock
        // and the play state are not copied.
        _tweenEvents.push_back(std::make_shared<TweenEvent>(*event));
    }
}

}  // namespace julienne
