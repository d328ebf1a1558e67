/*
 * Drives a list of tweens from one clock, _globalTime. The frame timer and scrubs move it through
 * SetTime; SetTimeInternal hands each live tween the clock less its delay, then checks whether the
 * timeline itself has reached an end. Entering the begin or end state first puts the tweens into
 * their own such state, then settles the clock and raises the event.
 */
#include "foundation/tween/MTweenAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Copy.h"

namespace julienne {

float MTweenAnimation::DeltaTime() const { return ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta(); }

void MTweenAnimation::PlayForward() { Play(MTweenState::PlayedForward, 1.0f); }

void MTweenAnimation::PlayBackward() { Play(MTweenState::PlayedBackward, -1.0f); }

void MTweenAnimation::Play(MTweenState direction, float sign) {
    // Set before the first step, so a timeline played toward the end it stands at raises that end again.
    _tweenState = direction;
    _playing.Dispose();
    // timeScale is read on each frame, so a change takes hold while playing. A frame of 0.02 s at
    // a scale of 0.5 moves the clock by 0.01.
    _playing = Timer::EveryFrame(this, [this, sign] { SetTime(_globalTime + DeltaTime() * timeScale * sign); });
}

void MTweenAnimation::Pause() {
    _playing.Dispose();
    _tweenState = MTweenState::Pause;
}

void MTweenAnimation::Stop() {
    _playing.Dispose();
    _tweenState = MTweenState::None;
}

void MTweenAnimation::PlayForwardFromStart() {
    SetBeginState();
    PlayForward();
}

void MTweenAnimation::PlayBackwardFromEnd() {
    SetEndState();
    PlayBackward();
}

void MTweenAnimation::SetBeginState() {
    _playing.Dispose();
    currentEditorTime = 0;
    _currentTime = 0;
    if (_tweenState == MTweenState::BeginState) return;
    // Set before SetTimeInternal runs below, whose end check would otherwise call back in here
    // while playing backward.
    _tweenState = MTweenState::BeginState;
    const std::vector<TweenInfo> entries = tweensInfos;
    for (const TweenInfo& entry : entries) {
        if (MTween* tween = entry.tween) tween->SetBeginState();
    }
    SetTimeInternal(0);
    onSetBeginState.Raise();
}

void MTweenAnimation::SetEndState() {
    _playing.Dispose();
    currentEditorTime = duration;
    _currentTime = duration;
    if (_tweenState == MTweenState::EndState) return;
    _tweenState = MTweenState::EndState;
    const std::vector<TweenInfo> entries = tweensInfos;
    // In a timeline of 2.5 s, a tween delayed by 1 and lasting 2 is put at 2 here, then at 1.5 by
    // the step below.
    for (const TweenInfo& entry : entries) {
        if (MTween* tween = entry.tween) tween->SetEndState();
    }
    // A tween that would end after the timeline is pulled back to the timeline's end here.
    SetTimeInternal(duration);
    onSetEndState.Raise();
}

void MTweenAnimation::SetTime(float time) {
    if (MarkPlayed(_tweenState, time, _globalTime)) SetTimeInternal(time);
}

void MTweenAnimation::SetRelativeTime(float relativeTime) { SetTime(Clamp01(relativeTime) * duration); }

bool MTweenAnimation::CheckTime(float currentTime, float prevTime) {
    return MarkPlayed(_tweenState, currentTime, prevTime);
}

void MTweenAnimation::SetTimeInternal(float time) {
    _globalTime = time;
    // The children's listeners may change the list or destroy what it holds: walk the entries as they were.
    const std::vector<TweenInfo> entries = tweensInfos;
    for (const TweenInfo& entry : entries) {
        // With a delay of 0.5, a clock at 0.3 gives the tween 0 and a clock at 0.8 gives it 0.3.
        if (MTween* tween = entry.tween) tween->SetTime(std::max(0.0f, _globalTime - entry.delay));
    }
    if (_tweenState == MTweenState::PlayedBackward && _globalTime <= 0) {
        SetBeginState();
    } else if (_tweenState == MTweenState::PlayedForward && _globalTime >= duration && !useInfinityTime) {
        SetEndState();
    }
    // Read after the end check, which may have moved the clock: when a step to 2.03 ends a
    // timeline of 2 s, this stores 2.
    _currentTime = _globalTime;
}

void MTweenAnimation::Add(MTween& tween, float delay) { tweensInfos.push_back({.delay = delay, .tween = &tween}); }

void MTweenAnimation::UpdateDuration() {
    float longest = 0;
    for (const TweenInfo& entry : tweensInfos) {
        // A looping tween counts with a single pass. Entries of 0.5 + 1 and 0 + 1.2 give 1.5; a
        // list without live tweens gives 0.
        if (const MTween* tween = entry.tween) longest = std::max(longest, entry.delay + tween->duration);
    }
    duration = longest;
    for (TweenInfo& entry : tweensInfos) {
        entry.animationDuration = duration;
        entry.progressBar = _currentTime;
    }
}

void MTweenAnimation::EditorCurrentTimeUpdate() {
    SetTime(currentEditorTime);
    _tweenState = MTweenState::Pause;
    _playing.Dispose();
}

void MTweenAnimation::OnCreate() {
    if (playOnCreate) PlayForward();
}

void MTweenAnimation::OnDestroy() {
    _playing.Dispose();
    onSetBeginState.RemoveAll();
    onSetEndState.RemoveAll();
}

void MTweenAnimation::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const MTweenAnimation&>(source);
    tweensInfos = other.tweensInfos;
    // The copied entries still refer to the source's tweens, so each reference goes through the
    // map; the delays stay as they are.
    for (TweenInfo& entry : tweensInfos) entry.tween = map(entry.tween);
    duration = other.duration;
    timeScale = other.timeScale;
    ignoreTimeScale = other.ignoreTimeScale;
    playOnCreate = other.playOnCreate;
    useInfinityTime = other.useInfinityTime;
    currentEditorTime = other.currentEditorTime;
}

}  // namespace julienne
