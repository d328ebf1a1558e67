#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace julienne {

/// A point kept by an `Octree`.
struct Point {
    float x = 0;
    float y = 0;
    float z = 0;

    Point(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit Point(Vector3 position) : x(position.x), y(position.y), z(position.z) {}

    Vector3 Position() const { return {x, y, z}; }
    /// "x,y,z" in the shortest text that reads back as each number, as 1,2.5,0.
    std::string ToString() const;
};

}  // namespace julienne
