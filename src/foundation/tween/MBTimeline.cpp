/*
 * Assembles a timeline through chained calls that share a cursor: a current target and a start
 * time. `On` sets the target, `At` and `Then` set the time, and the shape methods each add a
 * configured tween there through `Append`. Adding does not move the cursor, so successive tweens
 * run in parallel until `At` or `Then` is called.
 */
#include "foundation/tween/MBTimeline.h"

#include <algorithm>

#include "foundation/tween/MBTweenCanvasGroup.h"
#include "foundation/tween/MBTweenColor.h"
#include "foundation/tween/MBTweenPosition.h"
#include "foundation/tween/MBTweenRectTransformPosition.h"
#include "foundation/tween/MBTweenRotation.h"
#include "foundation/tween/MBTweenScale.h"

namespace julienne {

// The timeline component goes on `node`, which is also the target until `On` names another.
MBTimeline::MBTimeline(Node& node) : _animation(node.Add<MBTweenAnimation>()), _target(&node) {}

MBTimeline& MBTimeline::On(Node& target) {
    _target = &target;
    return *this;
}

MBTimeline& MBTimeline::At(float seconds) {
    _start = seconds;
    return *this;
}

MBTimeline& MBTimeline::Then(float gapSeconds) {
    // Counts from the end of the whole timeline, not of the tween added last. With one tween from
    // 0 to 2 s and another from 0.5 to 1.5 s, a gap of 0.25 gives a start of 2.25.
    _start = End() + gapSeconds;
    return *this;
}

// An empty timeline reports a negative length, which must not pull the first start below 0.
float MBTimeline::End() { return std::max(0.0f, _animation.TotalDuration()); }

template <class T, class Configure>
MBTimeline& MBTimeline::Append(float seconds, Ease ease, Configure configure) {
    const EaseShape shape = EaseShape::Of(ease);
    // The tween component lives on the timeline's node, whatever node it animates; `configure`
    // fills in the target and the two end values.
    T& tween = _animation.GetNode().Add<T>([&](T& added) {
        added.SetEnabled(false);
        added.duration = seconds;
        added.easingMethod = shape.OlderMethod();
        added.easingType = shape.OlderType();
        if (shape.curve) added.curve = *shape.curve;
        configure(added);
    });
    return Add(tween);
}

MBTimeline& MBTimeline::Add(MBTweenBase& tween) {
    _animation.Add(tween, _start);
    return *this;
}

MBTimeline& MBTimeline::Nest(MBTweenAnimation& animation) {
    _animation.Add(animation, _start);
    return *this;
}

MBTimeline& MBTimeline::Move(float seconds, Vector3 from, Vector3 to, Ease ease) {
    return Append<MBTweenPosition>(seconds, ease, [&](MBTweenPosition& tween) {
        tween.target = _target;
        tween.startPosition = from;
        tween.endPosition = to;
    });
}

MBTimeline& MBTimeline::Slide(float seconds, Vector2 from, Vector2 to, Ease ease) {
    // Fetched here, at the call, so a later `On` does not affect this tween.
    RectTransform& rect = _target->GetOrAdd<RectTransform>();
    return Append<MBTweenRectTransformPosition>(seconds, ease, [&](MBTweenRectTransformPosition& tween) {
        tween.target = &rect;
        tween.startPosition = from;
        tween.endPosition = to;
    });
}

MBTimeline& MBTimeline::Scale(float seconds, Vector3 from, Vector3 to, Ease ease) {
    return Append<MBTweenScale>(seconds, ease, [&](MBTweenScale& tween) {
        tween.target = _target;
        tween.startScale = from;
        tween.endScale = to;
    });
}

MBTimeline& MBTimeline::Scale(float seconds, float from, float to, Ease ease) {
    return Scale(seconds, Vector3(from, from, from), Vector3(to, to, to), ease);
}

MBTimeline& MBTimeline::Rotate(float seconds, Vector3 from, Vector3 to, Ease ease) {
    return Append<MBTweenRotation>(seconds, ease, [&](MBTweenRotation& tween) {
        tween.target = _target;
        tween.startRotation = from;
        tween.endRotation = to;
    });
}

MBTimeline& MBTimeline::Fade(float seconds, float from, float to, Ease ease) {
    CanvasGroup& group = _target->GetOrAdd<CanvasGroup>();
    return Append<MBTweenCanvasGroup>(seconds, ease, [&](MBTweenCanvasGroup& tween) {
        tween.target = &group;
        tween.startAlpha = from;
        tween.endAlpha = to;
    });
}

MBTimeline& MBTimeline::Tint(float seconds, Color from, Color to, Ease ease) {
    return Append<MBTweenColor>(seconds, ease, [&](MBTweenColor& tween) {
        tween.target = _target;
        tween.startColor = from;
        tween.endColor = to;
    });
}

MBTimeline& MBTimeline::ForwardOnly() {
    // Nested timelines are kept in a separate list, so after `Nest` this still marks the last
    // plain tween. Without tweens it does nothing.
    if (!_animation.tweens.empty()) _animation.tweens.back().isForwardOnlyTween = true;
    return *this;
}

MBTimeline& MBTimeline::Hides(Node& root) {
    // There is one such root per timeline; a second call replaces the first.
    _animation.rootToDeactivate = &root;
    return *this;
}

MBTimeline& MBTimeline::Loop(MBTweenLoopType looping) {
    _animation.looping = looping;
    return *this;
}

}  // namespace julienne
