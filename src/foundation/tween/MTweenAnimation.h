#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/tween/MTween.h"

namespace julienne {

/// One tween of a timeline and when it starts.
struct TweenInfo {
    /// Seconds from the timeline's begin.
    float delay = 0;
    /// Entries without a live tween are skipped.
    Ref<MTween> tween;
    // Written by `UpdateDuration` for an editor's progress display; never read while playing.
    float animationDuration = 0;
    float progressBar = 0;
};

/// Plays several tweens on one clock, each from its own delay on. It hands every tween its time through
/// `MTween::SetTime`, so their easing, loops, timed events and end events apply as they are.
///
/// `duration` is stored, not worked out while playing: call `UpdateDuration` after adding entries. A new timeline's
/// clock stands at 0.1 s; set its begin state (or play it with `PlayForwardFromStart`) before showing it.
class MTweenAnimation : public Component, public IMTween {
public:
    // Authored.
    Event<> onSetBeginState;
    Event<> onSetEndState;
    std::vector<TweenInfo> tweensInfos;
    /// Seconds; the forward play ends here.
    float duration = 0;
    /// Multiplies the frame time; 1 / seconds stretches a timeline authored to last 1 s.
    float timeScale = 1;
    bool ignoreTimeScale = false;
    bool playOnCreate = false;
    /// The forward play never ends by itself.
    bool useInfinityTime = false;
    float currentEditorTime = 0;

    Event<>& OnSetBeginState() override { return onSetBeginState; }
    Event<>& OnSetEndState() override { return onSetEndState; }
    MTweenState CurrentState() const override { return _tweenState; }
    float CurrentTime() const override { return _currentTime; }
    float Duration() const override { return duration; }
    float GlobalTime() const { return _globalTime; }
    const std::vector<TweenInfo>& TweensInfos() const { return tweensInfos; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }
    bool IgnoreTimeScale() const { return ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale = ignore; }
    /// The frame time, unscaled when `ignoreTimeScale`; `timeScale` is not in it.
    float DeltaTime() const;

    /// Starts on the next frame; nothing moves inside the call.
    void PlayForward() override;
    void PlayBackward() override;
    void Pause() override;
    void Stop();
    void SetBeginState() override;
    void SetEndState() override;
    void PlayForwardFromStart();
    void PlayBackwardFromEnd();
    /// Scrubs to a time in seconds, with the direction rule of `MTween::SetTime`.
    void SetTime(float time);
    void SetRelativeTime(float relativeTime);
    bool CheckTime(float currentTime, float prevTime);

    /// Adds an entry; call `UpdateDuration` when all are in.
    void Add(MTween& tween, float delay);
    /// Sets `duration` to the end of the entry that ends last.
    void UpdateDuration();
    void EditorCurrentTimeUpdate();

    void OnCreate() override;
    void OnDestroy() override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    /// The clock of a new timeline, so that a first move to 0 counts as going backward.
    static constexpr float kStartTime = 0.1f;

    void Play(MTweenState direction, float sign);
    void SetTimeInternal(float time);

    float _currentTime = 0;
    float _globalTime = kStartTime;
    MTweenState _tweenState = MTweenState::None;
    Subscription _playing;
};

}  // namespace julienne
