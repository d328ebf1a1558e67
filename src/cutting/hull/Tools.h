#pragma once

#include "engine/math/Vector.h"

/// Geometric tests shared by the hulls and triangulators.
namespace julienne::Cleavix::Tools {

/// Edges and corners count as inside; a degenerate triangle contains nothing.
inline bool IsPointInsideTriangle(Vector3 point, Vector3 triangle0, Vector3 triangle1, Vector3 triangle2,
                                  Vector3 triangleNormal) {
    const Vector3 a = triangle0 - point, b = triangle1 - point, c = triangle2 - point;
    return Dot(Cross(a, b), triangleNormal) >= 0 && Dot(Cross(b, c), triangleNormal) >= 0 &&
           Dot(Cross(c, a), triangleNormal) >= 0 &&
           Cross(triangle1 - triangle0, triangle2 - triangle0) != Vector3::Zero();
}

inline bool IsPointInsideTriangle(Vector3 point, Vector3 triangle0, Vector3 triangle1, Vector3 triangle2) {
    return IsPointInsideTriangle(point, triangle0, triangle1, triangle2,
                                 Cross(triangle1 - triangle0, triangle2 - triangle0));
}

}  // namespace julienne::Cleavix::Tools
