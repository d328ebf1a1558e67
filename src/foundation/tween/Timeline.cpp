/*
 * Builds an animation through chained calls that share a target node, a start time and the tween
 * added last. The methods that create a tween go through `Append`, which makes the component on
 * the animation's node, and then `Add`, which enters it at the current start and refreshes the
 * duration. `On`, `At` and `Then` affect only later tweens, while `Loop`, `WithCurve` and `Event`
 * change the last one, so the order of the chain matters. The tweens belong to the node, not to
 * this builder.
 */
#include "foundation/tween/Timeline.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "foundation/tween/MTweenCanvasGroup.h"
#include "foundation/tween/MTweenMaterialColor.h"
#include "foundation/tween/MTweenPosition.h"
#include "foundation/tween/MTweenScale.h"
#include "foundation/tween/MTweenShader.h"
#include "foundation/tween/MTweenUIColor.h"
#include "foundation/tween/MTweenUIRectTransform.h"

namespace julienne {

namespace {

std::vector<Ref<Renderer>> Refs(const std::vector<Renderer*>& renderers) {
    return {renderers.begin(), renderers.end()};
}

}  // namespace

Timeline::Timeline(Node& node) : _animation(node.Add<MTweenAnimation>()), _target(&node) {}

// The start is 0 here too, not the end of what the animation already holds; call `Then` first to
// continue after it. Earlier tweens do not count as the last one, so `Loop` and the like need a
// new tween first.
Timeline::Timeline(MTweenAnimation& animation) : _animation(animation), _target(&animation.GetNode()) {}

Timeline& Timeline::On(Node& target) {
    _target = &target;
    return *this;
}

Timeline& Timeline::At(float seconds) {
    _start = seconds;
    return *this;
}

Timeline& Timeline::Then(float gapSeconds) {
    // Relies on `Add` having refreshed the duration. After a tween of 0.35 s placed at 0.1, the
    // duration is 0.45, so a gap of 0.05 starts the next at 0.5. The start is fixed now and does
    // not follow later changes.
    _start = _animation.duration + gapSeconds;
    return *this;
}

// Creates a `T` with the settings common to all tweens, then lets `configure` fill in its own.
// `configure` runs last, so it could override the common ones. The component goes on the
// animation's node even when `_target` is another node.
template <class T, class Configure>
Timeline& Timeline::Append(float seconds, Ease ease, Configure configure) {
    const EaseShape shape = EaseShape::Of(ease);
    T& tween = _animation.GetNode().Add<T>([&](T& added) {
        added.duration = seconds;
        added.easingMethod = shape.method;
        added.easingType = shape.type;
        added.currentCurve = shape.curve;
        configure(added);
    });
    return Add(tween);
}

Timeline& Timeline::Add(MTween& tween) {
    // `_start` is not advanced, so the next tween begins at the same moment unless `At` or `Then`
    // comes between.
    _animation.Add(tween, _start);
    _animation.UpdateDuration();
    _last = &tween;
    return *this;
}

Timeline& Timeline::Move(float seconds, Vector3 from, Vector3 to, Ease ease, Space space) {
    return Append<MTweenPosition>(seconds, ease, [&](MTweenPosition& tween) {
        tween.target = _target;
        tween.space = space;
        tween.startPosition = from;
        tween.endPosition = to;
    });
}

Timeline& Timeline::Scale(float seconds, Vector3 from, Vector3 to, Ease ease) {
    return Append<MTweenScale>(seconds, ease, [&](MTweenScale& tween) {
        tween.target = _target;
        tween.startScale = from;
        tween.endScale = to;
    });
}

Timeline& Timeline::Scale(float seconds, float from, float to, Ease ease) {
    return Scale(seconds, Vector3(from, from, from), Vector3(to, to, to), ease);
}

Timeline& Timeline::Rotate(float seconds, Vector3 from, Vector3 to, Ease ease, MTweenRotation::RotationType type,
                           Space space) {
    return Append<MTweenRotation>(seconds, ease, [&](MTweenRotation& tween) {
        tween.target = _target;
        tween.rotationType = type;
        tween.space = space;
        tween.startRotation = from;
        tween.endRotation = to;
    });
}

Timeline& Timeline::Fade(float seconds, float from, float to, Ease ease) {
    // The group is added while building, not when the tween first plays.
    CanvasGroup& group = _target->GetOrAdd<CanvasGroup>();
    return Append<MTweenCanvasGroup>(seconds, ease, [&](MTweenCanvasGroup& tween) {
        tween.target = &group;
        tween.startAlpha = from;
        tween.endAlpha = to;
    });
}

Timeline& Timeline::Tint(float seconds, Color from, Color to, Ease ease) {
    Graphic* graphic = _target->Get<Graphic>();
    // Only logged: the tween is still added with a null target and still counts in the timeline's
    // length.
    if (!graphic) Log::Error("Timeline: \"{}\" has no graphic to tint", _target->Name());
    return Append<MTweenUIColor>(seconds, ease, [&](MTweenUIColor& tween) {
        tween.target = graphic;
        tween.startColor = from;
        tween.endColor = to;
    });
}

Timeline& Timeline::Insets(float seconds, Vector2 fromLeftTop, Vector2 fromRightBottom, Vector2 toLeftTop,
                           Vector2 toRightBottom, Ease ease) {
    RectTransform& rect = _target->GetOrAdd<RectTransform>();
    return Append<MTweenUIRectTransform>(seconds, ease, [&](MTweenUIRectTransform& tween) {
        tween.target = &rect;
        tween.startPosition = Vector3(fromLeftTop);
        tween.startSize = fromRightBottom;
        tween.endPosition = Vector3(toLeftTop);
        tween.endSize = toRightBottom;
        // The pivot is read once, while building, and used for both ends. Each update therefore
        // writes that same pivot back, over any change made to it since.
        tween.startPivot = tween.endPivot = rect.Pivot();
    });
}

Timeline& Timeline::MaterialColor(float seconds, std::shared_ptr<Material> material, std::string property, Color from,
                                  Color to, Ease ease) {
    return Append<MTweenMaterialColor>(seconds, ease, [&](MTweenMaterialColor& tween) {
        // Moved out of the parameters, so this lambda can fill only one tween.
        tween.material = std::move(material);
        tween.propertyName = std::move(property);
        tween.startColor = from;
        tween.endColor = to;
    });
}

Timeline& Timeline::ShaderColor(float seconds, std::vector<Renderer*> renderers, std::string property, Color from,
                                Color to, Ease ease) {
    return Append<MTweenShaderColor>(seconds, ease, [&](MTweenShaderColor& tween) {
        // The list is shared by nothing else: the tween keeps its own references, made from the
        // raw pointers.
        tween.renderers = Refs(renderers);
        tween.propertyName = std::move(property);
        tween.startColor = from;
        tween.endColor = to;
    });
}

Timeline& Timeline::ShaderFloat(float seconds, std::vector<Renderer*> renderers, std::string property, float from,
                                float to, Ease ease) {
    return Append<MTweenShaderFloat>(seconds, ease, [&](MTweenShaderFloat& tween) {
        tween.renderers = Refs(renderers);
        tween.propertyName = std::move(property);
        tween.startParam = from;
        tween.endParam = to;
    });
}

MTween& Timeline::Last() const {
    // Stops a chain that calls `Loop`, `WithCurve` or `Event` before adding a tween.
    if (!_last) Fatal("Timeline: no tween has been added yet");
    return *_last;
}

Timeline& Timeline::Loop(LoopType type) {
    Last().loopType = type;
    return *this;
}

Timeline& Timeline::WithCurve(Curve curve) {
    // Replaces the method that `Append` took from the ease; without this the new curve would be
    // stored beside a method that may not be Curve.
    Last().easingMethod = EasingMethod::Curve;
    Last().currentCurve = std::move(curve);
    return *this;
}

Timeline& Timeline::Event(std::string name, float seconds, ExecuteFlag flags) {
    Last().AddEvent(std::move(name), seconds, flags);
    return *this;
}

Timeline& Timeline::TimeScale(float scale) {
    _animation.timeScale = scale;
    return *this;
}

Timeline& Timeline::IgnoreTimeScale(bool ignore) {
    _animation.ignoreTimeScale = ignore;
    // Reaches the tweens entered so far. One added later does not get the flag from this call, so
    // put it after them in the chain.
    for (const TweenInfo& entry : _animation.tweensInfos) {
        if (MTween* tween = entry.tween) tween->ignoreTimeScale = ignore;
    }
    return *this;
}

Timeline& Timeline::Endless() {
    _animation.useInfinityTime = true;
    return *this;
}

Timeline& Timeline::PlayOnCreate() {
    _animation.playOnCreate = true;
    // A node that is awake already has been created: play now instead.
    if (_animation.GetNode().IsAwake()) _animation.PlayForward();
    return *this;
}

namespace {

// The listener keeps a reference to `event`, which must outlive it.
void Once(Event<>& event, Owner owner, Callback callback) {
    event.Add(owner, [&event, callback = std::move(callback)] {
        // Copied first: removing the listeners destroys this one.
        const Callback call = callback;
        // Removing before calling lets the callback wait for the same event again; the other order
        // would drop that new listener.
        event.RemoveAll();
        Call(call);
    });
}

}  // namespace

void OnNextEnd(IMTween& tween, Owner owner, Callback callback) {
    Once(tween.OnSetEndState(), owner, std::move(callback));
}

void OnNextBegin(IMTween& tween, Owner owner, Callback callback) {
    Once(tween.OnSetBeginState(), owner, std::move(callback));
}

}  // namespace julienne
