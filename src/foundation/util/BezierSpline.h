#pragma once

#include <array>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace julienne {

/// How the two handles at a joint of a spline follow each other.
NAMED_ENUM(BezierControlPointMode, Free = 0, Aligned = 1, Mirrored = 2);

/// A chain of cubic Bezier curves through control points in the local space of its node. Curve c uses points 3c to
/// 3c + 3; point 3c is the joint it shares with the curve before. Answers are in world space. Needs at least one curve
/// (four points); with fewer, points read as the first point (or the node's position) and directions as zero.
class BezierSpline : public Component {
public:
    BezierSpline() { Reset(); }

    int ControlPointCount() const { return static_cast<int>(_points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    /// Local.
    Vector3 GetControlPoint(int index) const { return _points[static_cast<size_t>(index)]; }
    BezierControlPointMode GetControlPointMode(int index) const { return _modes[static_cast<size_t>((index + 1) / 3)]; }
    bool Loop() const { return _loop; }
    /// Closing the loop moves the last point onto the first and lines up their handles.
    void SetLoop(bool loop);
    /// The four local points of a curve (an index outside the curves is clamped). The array is reused by the next
    /// call: copy what you keep.
    const std::array<Vector3, 4>& GetCurve(int index);

    /// The whole chain at a parameter in 0..1, each curve taking an equal share.
    Vector3 GetPoint(float t) const;
    Vector3 GetVelocity(float t) const;
    Vector3 GetDirection(float t) const { return GetVelocity(t).Normalized(); }
    /// The direction turned by 270 degrees about the world's up.
    Vector3 GetNormale(float t) const;
    /// One curve at its own parameter; the index is clamped to the curves.
    Vector3 GetPointForCurveAtIndex(float t, int curveIndex) const;
    Vector3 GetVelocityForCurveAtIndex(float t, int curveIndex) const;
    Vector3 GetDirectionForCurveAtIndex(float t, int curveIndex) const {
        return GetVelocityForCurveAtIndex(t, curveIndex).Normalized();
    }

    // Authoring.
    /// Moving a joint takes its handles along; the joint's mode then lines up the handle across from the moved one.
    void SetControlPoint(int index, Vector3 point);
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void EnforceMode(int index);
    /// Appends a curve that runs through p0 and p1 to p2, its last point.
    void AddCurve(Vector3 p0, Vector3 p1, Vector3 p2);
    /// One straight curve from (0, 0, 0) to (4, 0, 0).
    void Reset();
    /// Scales every point; 0 is ignored.
    void Scale(float scale);
    /// Replaces the points and gives every joint the one mode.
    void SetPoints(std::vector<Vector3> points, BezierControlPointMode mode = BezierControlPointMode::Free);

    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    /// The curve and its own parameter for a parameter of the whole chain.
    void Locate(float t, int& curve, float& u) const;
    Vector3 WorldPoint(int curve, float u) const;
    Vector3 WorldVelocity(int curve, float u) const;

    std::vector<Vector3> _points;
    std::vector<BezierControlPointMode> _modes;
    bool _loop = false;
    std::array<Vector3, 4> _curvePoints;
};

}  // namespace julienne
