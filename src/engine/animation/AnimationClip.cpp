/*
 * Builds animation clips in code and reads their on/off curves. Each builder call appends to one
 * clip held by the builder and returns the builder, so calls can be chained. Vector keys are split
 * into one curve per axis, with tangents worked out by Through, while active flags become steps of
 * 0 and 1 that IsActiveAt reads without blending.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace julienne {

namespace {

/// Keys through (time, value) points. Smooth ones take the slope of their neighbours, so a straight run of points
/// stays straight; the ends are level. Linear ones take each segment's own slope on either side.
julienne::Curve Through(const std::vector<std::pair<float, float>>& points, bool linear) {
    std::vector<CurveKey> keys(points.size());
    const size_t last = points.size() - 1;
    // Two points at the same time give a slope of 0 instead of a division by zero. For (0, 0), (1,
    // 2) and (2, 8), the middle key gets 8 / 2 = 4 on both sides when smooth, but 2 coming in and
    // 6 going out when linear.
    auto slope = [&](size_t a, size_t b) {
        const float span = points[b].first - points[a].first;
        return span > 0 ? (points[b].second - points[a].second) / span : 0.0f;
    };
    for (size_t i = 0; i < points.size(); ++i) {
        keys[i].time = points[i].first;
        keys[i].value = points[i].second;
        // A lone point has no neighbour to take a slope from and keeps the key's default tangents.
        if (points.size() < 2) continue;
        if (linear) {
            keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0;
            keys[i].outTangent = i < last ? slope(i, i + 1) : 0;
        } else if (i > 0 && i < last) {
            keys[i].inTangent = keys[i].outTangent = slope(i - 1, i + 1);
        }
    }
    return julienne::Curve(std::move(keys));
}

}  // namespace

bool TransformCurve::IsActiveAt(float seconds) const {
    const std::vector<CurveKey>& keys = x.Keys();
    if (keys.empty()) return true;
    // The search finds the first key later than `seconds`, so the key before it is the one in
    // force; keys must be in rising order of time. With off at 0.2 and on at 0.6, time 0.5 is off
    // and 0.6 is on. Before the first key, that key's own value applies, and a curve without keys
    // counts as on.
    const auto after = std::ranges::upper_bound(keys, seconds, {}, &CurveKey::time);
    return (after == keys.begin() ? *after : *(after - 1)).value > 0.5f;
}

AnimationClip::Builder AnimationClip::Build(std::string name, float lengthSeconds) {
    return Builder(std::move(name), lengthSeconds);
}

AnimationClip::Builder::Builder(std::string name, float lengthSeconds) : _clip(std::make_shared<AnimationClip>()) {
    _clip->name = std::move(name);
    // A negative length becomes 0.
    _clip->length = std::max(lengthSeconds, 0.0f);
}

AnimationClip::Builder& AnimationClip::Builder::Loop(bool loop) {
    _clip->loop = loop;
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::Position(std::string path, std::initializer_list<VectorKey> keys,
                                                         bool linear) {
    return Vector(std::move(path), AnimatedProperty::Position, keys, linear);
}

AnimationClip::Builder& AnimationClip::Builder::Rotation(std::string path, std::initializer_list<VectorKey> eulerKeys,
                                                         bool linear) {
    return Vector(std::move(path), AnimatedProperty::Rotation, eulerKeys, linear);
}

AnimationClip::Builder& AnimationClip::Builder::Scale(std::string path, std::initializer_list<VectorKey> keys,
                                                      bool linear) {
    return Vector(std::move(path), AnimatedProperty::LocalScale, keys, linear);
}

AnimationClip::Builder& AnimationClip::Builder::Active(std::string path,
                                                       std::initializer_list<std::pair<float, bool>> keys) {
    TransformCurve curve{std::move(path), AnimatedProperty::Active};
    std::vector<CurveKey> steps;
    for (const auto& [time, on] : keys) {
        steps.push_back({time, on ? 1.0f : 0.0f});
    }
    curve.x = julienne::Curve(std::move(steps));
    return Curve(std::move(curve));
}

AnimationClip::Builder& AnimationClip::Builder::Curve(TransformCurve curve) {
    _clip->curves.push_back(std::move(curve));
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::Event(float seconds, std::string function, std::string argument) {
    auto& events = _clip->events;
    ClipEvent event{seconds, std::move(function), std::move(argument)};
    // Inserting at the upper bound keeps the list sorted, and events of equal time stay in the
    // order in which they were added.
    events.insert(std::ranges::upper_bound(events, seconds, {}, &ClipEvent::time), std::move(event));
    return *this;
}

// The builder keeps its pointer to the same clip, so finish all builder calls before sharing the
// result.
AnimationClipPtr AnimationClip::Builder::Done() { return _clip; }

AnimationClip::Builder& AnimationClip::Builder::Vector(std::string path, AnimatedProperty property,
                                                       std::initializer_list<VectorKey> keys, bool linear) {
    TransformCurve curve{std::move(path), property};
    // With no keys the curve is still added, its three axes left empty.
    if (keys.size() > 0) {
        for (int axis = 0; axis < 3; ++axis) {
            std::vector<std::pair<float, float>> points;
            // All three axes share the key times, each taking its own component of the value.
            for (const auto& [time, value] : keys) points.emplace_back(time, value[axis]);
            (axis == 0 ? curve.x : axis == 1 ? curve.y : curve.z) = Through(points, linear);
        }
    }
    return Curve(std::move(curve));
}

}  // namespace julienne
