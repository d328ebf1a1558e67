/*
 * Evaluates and edits a chain of cubic curves whose neighbours share a joint. Reading goes from
 * Locate, which turns the chain's parameter into a curve and its own parameter, to WorldPoint or
 * WorldVelocity, which apply Bezier and the node's transform. Editing ends in EnforceMode where
 * handles have to be lined up again. The edits rely on two rules: there is one mode per joint, and
 * in a loop the first and last joints hold the same position and mode.
 */
#include "foundation/util/BezierSpline.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"
#include "foundation/util/Bezier.h"

namespace julienne {

void BezierSpline::SetLoop(bool loop) {
    _loop = loop;
    if (!loop || _points.empty()) return;
    _modes.back() = _modes.front();
    // Setting point 0 to its own value moves no handle, since the delta is zero, but it copies the
    // point onto the last one and runs EnforceMode for the closed joint.
    SetControlPoint(0, _points[0]);
}

const std::array<Vector3, 4>& BezierSpline::GetCurve(int index) {
    const int curve = ClampInt(index, 0, std::max(CurveCount() - 1, 0));
    for (int i = 0; i < 4; ++i) {
        const int point = 3 * curve + i;
        _curvePoints[static_cast<size_t>(i)] =
            point < ControlPointCount() ? _points[static_cast<size_t>(point)] : Vector3{};
    }
    return _curvePoints;
}

void BezierSpline::Locate(float t, int& curve, float& u) const {
    // The end is handled apart because the scaling below would give an index one past the last
    // curve. With two curves, t = 0.75 becomes s = 1.5, so curve 1 at u = 0.5.
    if (t >= 1.0f) {
        curve = CurveCount() - 1;
        u = 1;
        return;
    }
    const float s = Clamp01(t) * static_cast<float>(CurveCount());
    curve = static_cast<int>(s);
    u = s - static_cast<float>(curve);
}

Vector3 BezierSpline::WorldPoint(int curve, float u) const {
    const Node& node = GetNode();
    // This test has to come before any indexing: without a curve, Locate and the clamped callers
    // may pass -1.
    if (CurveCount() < 1) return _points.empty() ? node.Position() : node.TransformPoint(_points[0]);
    const size_t i = static_cast<size_t>(3 * curve);
    return node.TransformPoint(Bezier::GetPoint(_points[i], _points[i + 1], _points[i + 2], _points[i + 3], u));
}

Vector3 BezierSpline::WorldVelocity(int curve, float u) const {
    if (CurveCount() < 1) return {};
    const Node& node = GetNode();
    const size_t i = static_cast<size_t>(3 * curve);
    const Vector3 local = Bezier::GetFirstDerivative(_points[i], _points[i + 1], _points[i + 2], _points[i + 3], u);
    // As a point, minus the origin: the node's turn and scale apply, its position does not.
    return node.TransformPoint(local) - node.Position();
}

Vector3 BezierSpline::GetPoint(float t) const {
    int curve = 0;
    float u = 0;
    Locate(t, curve, u);
    return WorldPoint(curve, u);
}

Vector3 BezierSpline::GetVelocity(float t) const {
    int curve = 0;
    float u = 0;
    Locate(t, curve, u);
    return WorldVelocity(curve, u);
}

Vector3 BezierSpline::GetNormale(float t) const { return Quaternion::Euler(0, 270, 0) * GetDirection(t); }

Vector3 BezierSpline::GetPointForCurveAtIndex(float t, int curveIndex) const {
    return WorldPoint(ClampInt(curveIndex, 0, CurveCount() - 1), t);
}

Vector3 BezierSpline::GetVelocityForCurveAtIndex(float t, int curveIndex) const {
    return WorldVelocity(ClampInt(curveIndex, 0, CurveCount() - 1), t);
}

void BezierSpline::SetControlPoint(int index, Vector3 point) {
    const int count = ControlPointCount();
    if (index < 0 || index >= count) return;
    auto at = [this](int i) -> Vector3& { return _points[static_cast<size_t>(i)]; };
    if (index % 3 == 0) {
        // The delta is taken before the joint is overwritten, so that its handles keep their
        // offsets from it. In a loop the joint's two handles are point 1 and the one before the
        // last.
        const Vector3 delta = point - at(index);
        if (_loop && index == 0) {
            at(1) += delta;
            at(count - 2) += delta;
            at(count - 1) = point;
        } else if (_loop && index == count - 1) {
            at(0) = point;
            at(1) += delta;
            at(index - 1) += delta;
        } else {
            if (index > 0) at(index - 1) += delta;
            if (index + 1 < count) at(index + 1) += delta;
        }
    }
    at(index) = point;
    EnforceMode(index);
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    // A joint and the handles on both sides share one mode: indexes 2, 3 and 4 all give joint 1.
    const int joint = (index + 1) / 3;
    if (joint < 0 || joint >= static_cast<int>(_modes.size())) return;
    _modes[static_cast<size_t>(joint)] = mode;
    if (_loop) {
        if (joint == 0) _modes.back() = mode;
        if (joint == static_cast<int>(_modes.size()) - 1) _modes.front() = mode;
    }
    EnforceMode(index);
}

// Keeps one handle of the joint and rewrites the other from it. The handle at index stays put;
// when index is the joint itself, the handle before it stays. Free joints and the ends of an open
// chain are left as they are.
void BezierSpline::EnforceMode(int index) {
    const int count = ControlPointCount();
    const int joint = (index + 1) / 3;
    if (joint < 0 || joint >= static_cast<int>(_modes.size()) || count < 4) return;
    const BezierControlPointMode mode = _modes[static_cast<size_t>(joint)];
    const bool isEnd = joint == 0 || joint == static_cast<int>(_modes.size()) - 1;
    if (mode == BezierControlPointMode::Free || (!_loop && isEnd)) return;

    const int middle = 3 * joint;
    int fixed = 0;
    int enforced = 0;
    // In a loop the neighbours wrap past the shared end point. With seven points and index 6, the
    // fixed handle is 5 and the enforced one is 1.
    if (index <= middle) {
        fixed = middle - 1 < 0 ? count - 2 : middle - 1;
        enforced = middle + 1 >= count ? 1 : middle + 1;
    } else {
        fixed = middle + 1 >= count ? 1 : middle + 1;
        enforced = middle - 1 < 0 ? count - 2 : middle - 1;
    }
    auto at = [this](int i) -> Vector3& { return _points[static_cast<size_t>(i)]; };
    Vector3 tangent = at(middle) - at(fixed);
    // Mirrored copies the fixed handle's length, while Aligned keeps the enforced handle's own.
    // With the fixed handle 2 units away and the enforced one 5, Mirrored puts the latter at 2 and
    // Aligned leaves it at 5, both opposite the fixed one.
    if (mode == BezierControlPointMode::Aligned) tangent = tangent.Normalized() * Distance(at(middle), at(enforced));
    at(enforced) = at(middle) + tangent;
}

void BezierSpline::AddCurve(Vector3 p0, Vector3 p1, Vector3 p2) {
    // Three points are enough because the new curve starts at the present last point: four points
    // and two modes become seven and three.
    _points.insert(_points.end(), {p0, p1, p2});
    _modes.push_back(_modes.empty() ? BezierControlPointMode::Free : _modes.back());
    if (_loop) {
        // A closed chain must end where it starts, so the first point replaces p2 here.
        _points.back() = _points.front();
        _modes.back() = _modes.front();
        EnforceMode(0);
    }
}

void BezierSpline::Reset() {
    _points = {{0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    _modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

void BezierSpline::Scale(float scale) {
    // Zero would fold all points onto the origin, and no later factor could bring the shape back.
    if (scale == 0) return;
    for (Vector3& point : _points) point *= scale;
}

void BezierSpline::SetPoints(std::vector<Vector3> points, BezierControlPointMode mode) {
    _points = std::move(points);
    // CurveCount reads the new points, so this has to follow the move above.
    _modes.assign(static_cast<size_t>(CurveCount() + 1), mode);
}

void BezierSpline::CopyFrom(const Component& source, const CopyMap&) {
    // The cast is unchecked: source must be a BezierSpline. The buffer of GetCurve is not copied,
    // as each call refills it.
    const auto& other = static_cast<const BezierSpline&>(source);
    _points = other._points;
    _modes = other._modes;
    _loop = other._loop;
}

}  // namespace julienne
