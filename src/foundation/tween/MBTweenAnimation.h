#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "foundation/tween/ExtendedComponent.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// What every timeline of the older set offers.
class MBTweenAnimationAbstract : public ExtendedComponent {
public:
    virtual Event<>& OnEndStateSetEvent() = 0;
    virtual Event<>& OnBeginStateSetEvent() = 0;
    virtual bool IsAnimationRunning() const = 0;
    virtual void SetIsAnimationRunning(bool running) = 0;
    virtual bool IsInBeginState() const = 0;
    virtual bool IsInEndState() const = 0;
    /// Plays toward the end, after `delay` seconds.
    virtual void SetEndState(float delay) = 0;
    /// Plays back toward the begin, mirrored in time: what ended last starts back first.
    virtual void SetBeginState(float delay) = 0;
    virtual void SetBeginStateImmediately() = 0;
    virtual void SetEndStateImmediately() = 0;
};

/// Starts a list of older tweens and nested timelines with delays, and reports when all of them have stopped. Played
/// toward the begin without looping, it hides `rootToDeactivate` and the rest at the end; played toward the end, it
/// shows them first.
///
/// A timeline without entries counts as being at its begin, so it raises `OnBeginStateSet` (never the end event)
/// after either play.
class MBTweenAnimation : public MBTweenAnimationAbstract {
public:
    NESTED_NAMED_ENUM(AnimationState, None = 0, AnimationRunningToBeginState = 1, AnimationRunningToEndState = 2);

    struct AnimationEntry {
        Ref<MBTweenAnimation> animation;
        float delay = 0;
    };
    struct TweenEntry {
        Ref<MBTweenBase> tween;
        float delay = 0;
        /// Snaps to its begin instead of playing back.
        bool isForwardOnlyTween = false;
    };

    Ref<Node> rootToDeactivate;
    std::vector<Ref<Renderer>> renderersToDeactivate;
    std::vector<AnimationEntry> animations;
    std::vector<TweenEntry> tweens;
    MBTweenLoopType looping = MBTweenLoopType::None;
    std::vector<Ref<Node>> additionalsToDeactivate;

    Event<>& OnEndStateSet() { return _onEndStateSet; }
    Event<>& OnBeginStateSet() { return _onBeginStateSet; }
    Event<>& OnEndStateSetEvent() override { return _onEndStateSet; }
    Event<>& OnBeginStateSetEvent() override { return _onBeginStateSet; }
    bool IsAnimationRunning() const override { return _isAnimationRunning; }
    void SetIsAnimationRunning(bool running) override { _isAnimationRunning = running; }
    AnimationState CurrentState() const { return _currentState; }

    /// The latest end of an entry, without `durationScale`; kept once known. Without entries it is -100.
    float TotalDuration();
    float DurationScale() const { return _durationScale; }
    /// Passed on to every tween and nested timeline.
    void SetDurationScale(float scale);

    /// Adds entries; each forgets the total duration worked out before.
    void Add(MBTweenBase& tween, float delay, bool isForwardOnlyTween = false);
    void Add(MBTweenAnimation& animation, float delay);

    bool IsInBeginState() const override;
    bool IsInEndState() const override;
    void SetEndState(float delay) override;
    void SetBeginState(float delay) override;
    void SetBeginStateImmediately() override;
    void SetEndStateImmediately() override;

    void OnUpdate() override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    static constexpr float kUnknownDuration = -100;

    void ShowObjects(bool visible);

    Event<> _onEndStateSet;
    Event<> _onBeginStateSet;
    float _totalDuration = kUnknownDuration;
    float _durationScale = 1;
    AnimationState _currentState = AnimationState::None;
    bool _isAnimationRunning = false;
};

}  // namespace julienne
