#pragma once

#include <vector>

namespace julienne::Cleavix {

/// What filling a set of outlines produced.
struct Triangulation {
    /// Point index pairs of the edges that the filling added.
    std::vector<int> newEdges;
    /// Three point indices per triangle.
    std::vector<int> newTriangles;
    /// Three edge numbers per triangle; the added edges are numbered after the given ones.
    std::vector<int> newTriangleEdges;
};

/// Fills closed outlines in a plane with triangles.
class ITriangulator {
public:
    virtual ~ITriangulator() = default;

    /// May be called once.
    virtual Triangulation Fill() = 0;
};

}  // namespace julienne::Cleavix
