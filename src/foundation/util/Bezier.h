#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace julienne {

/// Points, first derivatives and lengths of quadratic and cubic Bezier curves.
class Bezier {
public:
    /// The precision that length callers pass, in units.
    static constexpr float LENGTH_CALCULATION_EPSILON = 0.1f;
    static constexpr int MAX_ITERATIONS = 8;

    /// t is clamped to 0..1.
    static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t);
    /// t is not clamped.
    static Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t);
    /// t is clamped to 0..1.
    static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    /// t is clamped to 0..1.
    static Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

    /// Halves the polyline along the curve until two lengths in a row differ by at most `precision`, or it has 512
    /// segments. End points closer than `precision` give the chord at once, however far the curve loops out.
    static float GetBezierLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float precision);
    /// Along `subDivisions` equal steps of the parameter (at least one).
    static float GetBezierLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int subDivisions);
    /// Of the polyline through the points in order; 0 for fewer than two.
    static float GetApproximatedLength(const std::vector<Vector3>& points);
};

}  // namespace julienne
