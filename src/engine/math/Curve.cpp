/*
 * Builds curves from lists of keys and evaluates them by finding the two keys around a time and
 * blending between them. The factories differ only in the tangents they give their keys.
 * Evaluation relies on keys sorted by time, so both the constructor from keys and the archive step
 * end by sorting.
 */
#include "engine/math/Curve.h"

#include <algorithm>

#include "engine/serialization/Archive.h"

namespace julienne {

namespace {

// Two keys at one time form a step, which has no slope; 0 avoids the division by zero.
float Slope(const CurveKey& from, const CurveKey& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

std::vector<CurveKey> LevelKeys(std::initializer_list<Vector2> points) {
    std::vector<CurveKey> keys;
    for (const Vector2 point : points) keys.push_back({point.x, point.y});
    return keys;
}

}  // namespace

void CurveKey::Fields(Archive& archive) {
    archive("time", time)("value", value)("inTangent", inTangent)("outTangent", outTangent);
}

// Both tangents are 0, which makes this 3t² - 2t³: 0.15625 at a time of 0.25.
Curve::Curve() : _keys{{0, 0}, {1, 1}} {}

Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys)) { SortKeys(); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve(LevelKeys({{startTime, startValue}, {endTime, endValue}}));
}

// With end slopes 0 and 2 the bulge is -1 throughout, so the curve is exactly t². EaseOut mirrors
// it as 2t - t².
Curve Curve::EaseIn() { return Curve({CurveKey{0, 0, 0, 0}, CurveKey{1, 1, 2, 2}}); }
Curve Curve::EaseOut() { return Curve({CurveKey{0, 0, 2, 2}, CurveKey{1, 1, 0, 0}}); }
Curve Curve::Constant(float value) { return EaseInOut(0, value, 1, value); }

Curve Curve::Polyline(std::initializer_list<Vector2> points) {
    std::vector<CurveKey> keys = LevelKeys(points);
    // Slopes are taken in the order given, before the constructor sorts, so points must be listed
    // by rising time.
    for (size_t i = 1; i < keys.size(); ++i) keys[i - 1].outTangent = keys[i].inTangent = Slope(keys[i - 1], keys[i]);
    return Curve(std::move(keys));
}

Curve Curve::Smooth(std::initializer_list<Vector2> points) {
    std::vector<CurveKey> keys = LevelKeys(points);
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        const float before = Slope(keys[i - 1], keys[i]);
        // Slopes 1 and 3 give a tangent of 1.5. At a peak, a dip or beside a flat stretch the
        // product isn't positive and the tangent stays 0.
        const float after = Slope(keys[i], keys[i + 1]);
        // The harmonic mean keeps a rising stretch from overshooting its keys.
        if (before * after > 0.0f) keys[i].inTangent = keys[i].outTangent = 2.0f * before * after / (before + after);
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // Written as a negation so that NaN stops here too; the search below would find no later key
    // for it.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // The first key later than `time`. The two returns above ensure that it exists, has a key
    // before it and that `span` is positive. Where keys share a time, the segment starts from the
    // last of them.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
    const CurveKey& from = *(next - 1);
    const CurveKey& to = *next;
    const float span = to.time - from.time;
    const float rise = to.value - from.value;
    const float t = (time - from.time) / span;
    // The chord plus a bulge, so that a straight segment is exact.
    const float bulge = (from.outTangent * span - rise) * (1.0f - t) - (to.inTangent * span - rise) * t;
    return from.value + rise * t + bulge * t * (1.0f - t);
}

void Curve::Fields(Archive& archive) {
    archive("keys", _keys);
    // The keys may have been replaced by the call above, in whatever order they were stored.
    SortKeys();
}

// Stable, because the order of keys that share a time decides which value a step leaves from and
// which it arrives at.
void Curve::SortKeys() { std::ranges::stable_sort(_keys, {}, &CurveKey::time); }

}  // namespace julienne
