#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace julienne::Cleavix {

/// The triangulator's lists laid out for a job. The job does nothing yet, and nothing schedules it.
struct JobTriangulatorTest {
    std::vector<Vector3> points;
    std::vector<int> edges;
    std::vector<int> triangles;
    std::vector<int> triangleEdges;
    std::vector<int> loops;
    std::vector<bool> concavities;
    std::vector<int> duplicateEdges;
    std::vector<int> newEdges;
    std::vector<int> newTriangles;
    std::vector<int> newTriangleEdges;
    Vector3 planeNormal;
    int originalEdgeCount = 0;

    void Execute() {}
};

}  // namespace julienne::Cleavix
