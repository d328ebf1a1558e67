/*
 * Keeps an ordered list of control points and evaluates a curve through them. Evaluation first
 * turns `t` into a segment and a position within it, then fetches the four points around that
 * segment and blends them. Edits that take effect end in Changed, whose new version number tells
 * users such as the tube renderer that their results are stale.
 */
#include "engine/spline/Spline.h"

#include "engine/core/Log.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"

namespace julienne {

namespace {

/// Segment and position within it for `t` over `segments` segments.
std::pair<int, float> Locate(float t, int segments) {
    const float at = Clamp01(t) * static_cast<float>(segments);
    // With 5 points there are 4 segments: t = 0.6 gives 2.4, so segment 2 at 0.4. t = 1 gives 4,
    // which is brought back to segment 3 at 1, so that no point past the last is read.
    const int segment = std::min(static_cast<int>(at), segments - 1);
    return {segment, at - static_cast<float>(segment)};
}

}  // namespace

void Spline::Append(Vector3 localPosition) { Insert(Count(), localPosition); }

void Spline::Append(Node& anchor) {
    _points.push_back({GetNode().InverseTransformPoint(anchor.Position()), &anchor});
    Changed();
}

void Spline::Insert(int index, Vector3 localPosition) {
    if (!IsValid(index, true)) return;
    _points.insert(_points.begin() + index, {localPosition});
    Changed();
}

void Spline::Remove(int index) {
    if (!IsValid(index, false)) return;
    _points.erase(_points.begin() + index);
    Changed();
}

void Spline::Clear() {
    if (_points.empty()) return;
    _points.clear();
    Changed();
}

Vector3 Spline::GetPoint(int index) const { return IsValid(index, false) ? _points[index].position : Vector3{}; }

void Spline::SetPoint(int index, Vector3 localPosition) {
    if (!IsValid(index, false)) return;
    _points[index] = {localPosition};
    Changed();
}

Vector3 Spline::Evaluate(float t) const {
    if (_points.empty()) return {};
    if (_points.size() == 1) return _points.front().position;
    const auto [segment, u] = Locate(t, Count() - 1);
    Vector3 p[4];
    Around(segment, p);
    // Uniform Catmull-Rom: through p1 at 0 and p2 at 1.
    const float u2 = u * u, u3 = u2 * u;
    // At u = 1 the factors of p[1] add up to 2 - 5 + 3 = 0 and those of p[2] to 1 + 4 - 3 = 2,
    // which the final half turns into p[2] itself.
    return (p[1] * 2.0f + (p[2] - p[0]) * u + (p[0] * 2.0f - p[1] * 5.0f + p[2] * 4.0f - p[3]) * u2 +
            (p[1] * 3.0f - p[0] - p[2] * 3.0f + p[3]) * u3) *
           0.5f;
}

Vector3 Spline::EvaluateTangent(float t) const {
    if (_points.size() < 2) return {};
    const int segments = Count() - 1;
    const auto [segment, u] = Locate(t, segments);
    Vector3 p[4];
    Around(segment, p);
    // The derivative by `u` of the polynomial in Evaluate; the two must be changed together.
    const Vector3 perSegment = ((p[2] - p[0]) + (p[0] * 2.0f - p[1] * 5.0f + p[2] * 4.0f - p[3]) * (2 * u) +
                                (p[1] * 3.0f - p[0] - p[2] * 3.0f + p[3]) * (3 * u * u)) *
                               0.5f;
    // Per unit of t, which covers all segments.
    return perSegment * static_cast<float>(segments);
}

Vector3 Spline::EvaluateWorld(float t) const { return GetNode().TransformPoint(Evaluate(t)); }

void Spline::Refresh() {
    bool moved = false;
    for (SplinePoint& point : _points) {
        const Node* anchor = point.anchor.Get();
        if (!anchor) continue;
        const Vector3 position = GetNode().InverseTransformPoint(anchor->Position());
        // An anchor at rest must not raise the version, or the tube would be meshed again each
        // time it is asked for.
        if (position == point.position) continue;
        point.position = position;
        moved = true;
    }
    if (moved) Changed();
}

void Spline::CopyFrom(const Component& source, const CopyMap& map) {
    _points = static_cast<const Spline&>(source)._points;
    for (SplinePoint& point : _points) point.anchor = map(point.anchor);
    Changed();
}

bool Spline::IsValid(int index, bool endAllowed) const {
    if (index >= 0 && (index < Count() || (endAllowed && index == Count()))) return true;
    Log::Error("spline on \"{}\" has no point {} of {}", GetNode().Name(), index, Count());
    return false;
}

void Spline::Changed() {
    // The counter is shared by all splines, so two that have been changed never carry the same
    // version, even if a renderer's spline is exchanged for another.
    static std::uint64_t lastVersion = 1;
    _version = ++lastVersion;
}

// Needs at least two points. For points at 0 and 1 the mirrored ones are -1 and 2, which makes the
// square and cubic terms vanish: a single segment is a straight line at even speed.
void Spline::Around(int segment, Vector3 (&p)[4]) const {
    const int last = Count() - 1;
    p[1] = _points[segment].position;
    p[2] = _points[segment + 1].position;
    p[0] = segment > 0 ? _points[segment - 1].position : p[1] * 2.0f - p[2];
    p[3] = segment + 2 <= last ? _points[segment + 2].position : p[2] * 2.0f - p[1];
}

}  // namespace julienne
