#pragma once

#include <span>

#include "engine/math/Vector.h"

namespace julienne {

/// Points, slopes and lengths of quadratic and cubic Bezier curves. Parameters are clamped to 0..1 unless noted.
class Bezier {
public:
    Bezier() = delete;

    /// The precision that length callers pass, in units.
    static constexpr float LENGTH_CALCULATION_EPSILON = 0.1f;
    static constexpr int MAX_ITERATIONS = 8;

    static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t);
    /// Not clamped.
    static Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t);
    static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    static Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    /// Halves the segments of a polyline (2, 4, ... 512) until its length changes by at most `precision`. Ends that
    /// lie within `precision` of each other give the chord at once.
    static float GetBezierLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float precision);
    /// The polyline length with `subDivisions` equal parameter steps.
    static float GetBezierLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int subDivisions);
    /// The length of the polyline through the points; 0 for fewer than two.
    static float GetApproximatedLength(std::span<const Vector3> points);
};

}  // namespace julienne
