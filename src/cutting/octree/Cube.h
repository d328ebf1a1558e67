#pragma once

#include "cutting/octree/Point.h"

namespace julienne {

/// An axis-aligned box around a centre, with half its size along each axis.
struct Cube {
    float centerX = 0;
    float centerY = 0;
    float centerZ = 0;
    float width = 0;
    float height = 0;
    float depth = 0;

    Cube(float x, float y, float z, float w, float h, float d)
        : centerX(x), centerY(y), centerZ(z), width(w), height(h), depth(d) {}

    /// Strictly inside: a point on a face is outside.
    bool Contains(const Point& point) const {
        return centerX - width < point.x && point.x < centerX + width && centerY - height < point.y &&
               point.y < centerY + height && centerZ - depth < point.z && point.z < centerZ + depth;
    }
};

}  // namespace julienne
