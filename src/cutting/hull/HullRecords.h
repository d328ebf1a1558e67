#pragma once

#include "engine/math/Vector.h"

namespace julienne::Cleavix {

// The welded structure of `LegacyHull`. The hull that holds a record owns it; records point at each other without
// owning.

/// One position, shared by every vertex there (a uv seam has two vertices and one point).
struct Point {
    /// Numbered at each split.
    int index = 0;
    Vector3 position;

    explicit Point(Vector3 position) : position(position) {}
};

struct Edge {
    /// Numbered at each split.
    int index = 0;
    Point* point0;
    Point* point1;
    /// From point0 to point1.
    Vector3 line;

    Edge(Point* point0, Point* point1) : point0(point0), point1(point1), line(point1->position - point0->position) {}
};

struct Triangle {
    int vertex0;
    int vertex1;
    int vertex2;
    Point* point0;
    Point* point1;
    Point* point2;
    /// point0 to point1, point1 to point2, point2 to point0.
    Edge* edge0;
    Edge* edge1;
    Edge* edge2;
};

/// Where the plane crosses an edge, once for both triangles on it.
struct EdgeHit {
    /// From the edge's point0 (0) to its point1 (1).
    float scalar = 0;
    /// The edge's parts on either side: from point0 to the crossing, and from the crossing to point1.
    Edge* splitA = nullptr;
    Edge* splitB = nullptr;
};

}  // namespace julienne::Cleavix
