#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace julienne::Cleavix {

/// The line along which the plane crosses one triangle.
struct CutEdge {
    Vector3 start;
    Vector3 end;
};

/// The closed loops that a cut leaves in its plane, in the form that the triangulators take.
struct CutOutline {
    std::vector<Vector3> points;
    /// A start and an end index per edge, loop after loop.
    std::vector<int> edges;

    /// Joins each edge to the one that starts nearest to its end, reordering `cutEdges`, and appends the closed loops
    /// to `into`. A chain that never closes is left out.
    static void Chain(std::vector<CutEdge>& cutEdges, CutOutline& into);
    static CutOutline Chain(std::vector<CutEdge> cutEdges);

    /// The mean of the points; zero when there are none.
    Vector3 Center() const;
};

}  // namespace julienne::Cleavix
