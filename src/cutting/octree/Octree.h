#pragma once

#include <memory>
#include <vector>

#include "cutting/octree/Cube.h"

namespace julienne {

/// A point octree: each node keeps up to `capacity` points itself and hands further ones to eight children. East is
/// +x, north +y, back +z. Children split their parent at its centre, and a point on such a plane fits no child.
class Octree {
public:
    Octree(Cube boundary, int capacity) : _boundary(boundary), _capacity(capacity) {}

    /// False when the point lies outside, or on a plane between children.
    bool Insert(Point point);
    void Subdivide();

    /// The boxes in green and each point as a small white star, for one frame.
    void DrawDebug() const;
    /// The same figure, for a scene view.
    void DrawGizmos() const;
    void DrawHandlers() const {}

    const Cube& Boundary() const { return _boundary; }
    const std::vector<Point>& Points() const { return _points; }
    bool Divided() const { return _divided; }
    /// Null until divided.
    const Octree* NorthEastBack() const { return _northEastBack.get(); }
    const Octree* NorthWestBack() const { return _northWestBack.get(); }
    const Octree* SouthEastBack() const { return _southEastBack.get(); }
    const Octree* SouthWestBack() const { return _southWestBack.get(); }
    const Octree* NorthEastFront() const { return _northEastFront.get(); }
    const Octree* NorthWestFront() const { return _northWestFront.get(); }
    const Octree* SouthEastFront() const { return _southEastFront.get(); }
    const Octree* SouthWestFront() const { return _southWestFront.get(); }

private:
    /// In the order in which they are offered a point.
    std::vector<Octree*> Children() const;
    void Draw() const;

    Cube _boundary;
    int _capacity;
    std::vector<Point> _points;
    bool _divided = false;
    std::unique_ptr<Octree> _northEastBack;
    std::unique_ptr<Octree> _northWestBack;
    std::unique_ptr<Octree> _southEastBack;
    std::unique_ptr<Octree> _southWestBack;
    std::unique_ptr<Octree> _northEastFront;
    std::unique_ptr<Octree> _northWestFront;
    std::unique_ptr<Octree> _southEastFront;
    std::unique_ptr<Octree> _southWestFront;
};

}  // namespace julienne
