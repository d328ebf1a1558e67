#pragma once

#include "foundation/tween/Ease.h"
#include "foundation/tween/MBTweenAnimation.h"

namespace julienne {

/// Builds an `MBTweenAnimation`, like `Timeline` does for the newer set. Its tweens are authored disabled, so none
/// plays by itself on creation; play the timeline with `SetEndState(0)` and back with `SetBeginState(0)`.
class MBTimeline {
public:
    explicit MBTimeline(Node& node);

    MBTimeline& On(Node& target);
    MBTimeline& At(float seconds);
    MBTimeline& Then(float gapSeconds = 0);

    /// Local position.
    MBTimeline& Move(float seconds, Vector3 from, Vector3 to, Ease ease = Ease::OutQuad);
    /// Anchored position of the target's rectangle.
    MBTimeline& Slide(float seconds, Vector2 from, Vector2 to, Ease ease = Ease::OutQuad);
    MBTimeline& Scale(float seconds, Vector3 from, Vector3 to, Ease ease = Ease::OutQuad);
    MBTimeline& Scale(float seconds, float from, float to, Ease ease = Ease::OutQuad);
    /// Euler angles in degrees, the short way round.
    MBTimeline& Rotate(float seconds, Vector3 from, Vector3 to, Ease ease = Ease::OutQuad);
    /// A canvas group on the target, added if it has none.
    MBTimeline& Fade(float seconds, float from, float to, Ease ease = Ease::Linear);
    /// The target's graphic and its renderer's material.
    MBTimeline& Tint(float seconds, Color from, Color to, Ease ease = Ease::Linear);
    MBTimeline& Add(MBTweenBase& tween);
    MBTimeline& Nest(MBTweenAnimation& animation);

    /// The tween added last snaps to its begin instead of playing back.
    MBTimeline& ForwardOnly();
    /// Shown when the timeline plays toward its end, hidden when it has played back.
    MBTimeline& Hides(Node& root);
    MBTimeline& Loop(MBTweenLoopType looping);

    MBTweenAnimation& Get() const { return _animation; }
    operator MBTweenAnimation&() const { return _animation; }

private:
    template <class T, class Configure>
    MBTimeline& Append(float seconds, Ease ease, Configure configure);
    float End();

    MBTweenAnimation& _animation;
    Node* _target;
    float _start = 0;
};

}  // namespace julienne
