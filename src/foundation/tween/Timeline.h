#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/math/Color.h"
#include "foundation/tween/Ease.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/MTweenRotation.h"

namespace julienne {

class Material;
class Renderer;

/// Builds an `MTweenAnimation` in a line or two (see docs/tweens.md):
///
///     showAnimation = &Timeline(root).On(shade).Fade(0.2f, 0, 1)
///                          .On(panel).At(0.1f).Scale(0.35f, Vector3::Zero(), Vector3::One(), Ease::OutBack)
///                          .Then().On(button).Scale(0.2f, 0.8f, 1).Get();
///
/// Tweens are components of the timeline's node and act on the node given by `On` (at first the timeline's own).
/// Tweens added one after another start together; `At` and `Then` move the start of the next ones. The timeline's
/// duration is kept up to date.
class Timeline {
public:
    /// A new timeline on `node`.
    explicit Timeline(Node& node);
    /// Goes on with an existing one.
    explicit Timeline(MTweenAnimation& animation);

    /// The node that the following tweens act on.
    Timeline& On(Node& target);
    /// The following tweens start this many seconds after the timeline's begin...
    Timeline& At(float seconds);
    /// ...or this long after the end of the latest-ending tween so far.
    Timeline& Then(float gapSeconds = 0);

    Timeline& Move(float seconds, Vector3 from, Vector3 to, Ease ease = Ease::OutQuad, Space space = Space::Self);
    Timeline& Scale(float seconds, Vector3 from, Vector3 to, Ease ease = Ease::OutQuad);
    Timeline& Scale(float seconds, float from, float to, Ease ease = Ease::OutQuad);
    /// Euler angles in degrees. Default turns the short way between the two rotations, which suits swings through
    /// zero; Euler blends the angle vectors.
    Timeline& Rotate(float seconds, Vector3 from, Vector3 to, Ease ease = Ease::OutQuad,
                     MTweenRotation::RotationType type = MTweenRotation::RotationType::Default,
                     Space space = Space::Self);
    /// The alpha of a canvas group on the target, added if it has none.
    Timeline& Fade(float seconds, float from, float to, Ease ease = Ease::Linear);
    /// The colour of the target's graphic (image or text).
    Timeline& Tint(float seconds, Color from, Color to, Ease ease = Ease::Linear);
    /// The target rectangle's insets from its anchors: (left, top) and (right, bottom), then the pivot.
    Timeline& Insets(float seconds, Vector2 fromLeftTop, Vector2 fromRightBottom, Vector2 toLeftTop,
                     Vector2 toRightBottom, Ease ease = Ease::OutQuad);
    /// A colour of a shared material, which changes everything that uses it.
    Timeline& MaterialColor(float seconds, std::shared_ptr<Material> material, std::string property, Color from,
                            Color to, Ease ease = Ease::Linear);
    /// A colour or a float of each renderer's own property block.
    Timeline& ShaderColor(float seconds, std::vector<Renderer*> renderers, std::string property, Color from, Color to,
                          Ease ease = Ease::Linear);
    Timeline& ShaderFloat(float seconds, std::vector<Renderer*> renderers, std::string property, float from, float to,
                          Ease ease = Ease::Linear);
    /// A tween made elsewhere, at the current start.
    Timeline& Add(MTween& tween);

    // On the tween added last.
    Timeline& Loop(LoopType type);
    Timeline& WithCurve(Curve curve);
    /// A timed event, `seconds` after that tween's own start.
    Timeline& Event(std::string name, float seconds, ExecuteFlag flags = ExecuteFlag::Forward | ExecuteFlag::Backward);

    // On the timeline.
    Timeline& TimeScale(float scale);
    Timeline& IgnoreTimeScale(bool ignore = true);
    /// Forward play never ends by itself.
    Timeline& Endless();
    /// Plays when the node is created, or at once when it is awake already.
    Timeline& PlayOnCreate();

    MTweenAnimation& Get() const { return _animation; }
    operator MTweenAnimation&() const { return _animation; }
    MTween& Last() const;

private:
    template <class T, class Configure>
    Timeline& Append(float seconds, Ease ease, Configure configure);

    MTweenAnimation& _animation;
    Node* _target;
    float _start = 0;
    Ref<MTween> _last;
};

/// Calls `callback` once, the next time `tween` reaches its end (or begin), first removing every run-time listener
/// of that event as waiting callers do.
void OnNextEnd(IMTween& tween, Owner owner, Callback callback);
void OnNextBegin(IMTween& tween, Owner owner, Callback callback);

}  // namespace julienne
