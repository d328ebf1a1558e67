#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Curve.h"

namespace julienne {

/// What a curve of a clip drives on its node.
enum class AnimatedProperty {
    /// Local position.
    Position,
    /// Local Euler angles, in degrees.
    Rotation,
    LocalScale,
    /// The node's own active flag: on while the curve is above 0.5.
    Active,
};

/// Keys of one property of one node, which is named by its path from the animated node ("" is that node itself, and
/// "Body/Lid" a grandchild).
struct TransformCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    /// `x` alone for `Active`.
    Curve x, y, z;

    Vector3 Evaluate(float seconds) const { return {x.Evaluate(seconds), y.Evaluate(seconds), z.Evaluate(seconds)}; }
    /// For `Active`: the value of the last key at or before that time, without blending between keys.
    bool IsActiveAt(float seconds) const;
};

/// A call that a clip makes when its time passes `time`, to the `ClipEventReceiver`s on the animated node.
struct ClipEvent {
    float time = 0;
    std::string function;
    std::string argument;
};

/// A key of a vector curve: seconds and value.
using VectorKey = std::pair<float, Vector3>;

/// Curves that move rigid parts, and the events between them. Clips are shared, so they are not changed once made.
class AnimationClip {
public:
    std::string name;
    /// Seconds.
    float length = 1;
    bool loop = false;
    std::vector<TransformCurve> curves;
    /// In order of time.
    std::vector<ClipEvent> events;

    /// Starts a clip; the builder's methods return it, and it converts to the shared clip.
    class Builder;
    static Builder Build(std::string name, float lengthSeconds);
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// Authoring in code: `AnimationClip::Build("Toss", 0.8f).Position("Pan", {{0, a}, {0.4f, b}}).Event(0.4f, "Push")`.
class AnimationClip::Builder {
public:
    explicit Builder(std::string name, float lengthSeconds);

    Builder& Loop(bool loop = true);
    /// Keys are joined smoothly, or by straight segments when `linear` is set.
    Builder& Position(std::string path, std::initializer_list<VectorKey> keys, bool linear = false);
    Builder& Rotation(std::string path, std::initializer_list<VectorKey> eulerKeys, bool linear = false);
    Builder& Scale(std::string path, std::initializer_list<VectorKey> keys, bool linear = false);
    /// The flag holds from each key's time until the next.
    Builder& Active(std::string path, std::initializer_list<std::pair<float, bool>> keys);
    Builder& Curve(TransformCurve curve);
    Builder& Event(float seconds, std::string function, std::string argument = {});

    AnimationClipPtr Done();
    operator AnimationClipPtr() { return Done(); }

private:
    Builder& Vector(std::string path, AnimatedProperty property, std::initializer_list<VectorKey> keys, bool linear);

    std::shared_ptr<AnimationClip> _clip;
};

}  // namespace julienne
