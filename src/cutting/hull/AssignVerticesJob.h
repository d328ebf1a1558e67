#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace julienne::Cleavix {

/// Deals a hull's vertices to the two sides of a plane, as a job that could run on a worker: the side test and the
/// index in its half for every vertex, and each half's positions, normals, tangents and uvs (no colours).
struct AssignVerticesJob {
    Vector3 pointOnPlane;
    Vector3 planeNormal;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normales;
    std::vector<Vector4> _tangents;
    std::vector<Vector2> _uvs;
    std::vector<Vector3> _verticesA;
    std::vector<Vector3> _normalesA;
    std::vector<Vector4> _tangentsA;
    std::vector<Vector2> _uvsA;
    std::vector<Vector3> _verticesB;
    std::vector<Vector3> _normalesB;
    std::vector<Vector4> _tangentsB;
    std::vector<Vector2> _uvsB;
    /// One per source vertex.
    std::vector<bool> outVertexAbovePlane;
    std::vector<int> outOldToNewVertexMap;

    void Execute();
};

}  // namespace julienne::Cleavix
