#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace julienne::Cleavix {

/// The triangulator's overlap test, one loop entry per index, as a job that could run in parallel: whether the concave
/// corner at the end of each entry's edge lies in the candidate ear. Nothing schedules it.
struct IsPointInsideTriangleJob {
    /// The ear's point indices.
    int point0 = 0;
    int point1 = 0;
    int point2 = 0;
    Vector3 triangle0;
    Vector3 triangle1;
    Vector3 triangle2;
    Vector3 planeNormal;
    /// One per loop entry.
    std::vector<bool> concavity;
    /// Start and end point index per edge.
    std::vector<int> edges;
    /// Positions in `edges` of the loop's edges.
    std::vector<int> loop;
    std::vector<Vector3> points;
    /// One per loop entry; sized by the caller.
    std::vector<bool> results;

    void Execute(int index) {
        results[index] = false;
        const auto inRange = [](const auto& list, int at) { return at >= 0 && at < static_cast<int>(list.size()); };
        if (!inRange(concavity, index) || !inRange(loop, index) || !concavity[index] ||
            !inRange(edges, loop[index] + 1))
            return;
        const int corner = edges[loop[index] + 1];
        if (corner == point0 || corner == point1 || corner == point2 || !inRange(points, corner)) return;
        const Vector3 a = triangle0 - points[corner], b = triangle1 - points[corner], c = triangle2 - points[corner];
        results[index] = CrossAndDot(a, b, planeNormal) >= 0 && CrossAndDot(b, c, planeNormal) >= 0 &&
                         CrossAndDot(c, a, planeNormal) >= 0;
    }

    static float CrossAndDot(Vector3 lhs, Vector3 rhs, Vector3 normal) { return Dot(Cross(lhs, rhs), normal); }
};

}  // namespace julienne::Cleavix
