#pragma once

#include "engine/math/Quaternion.h"

namespace julienne {

/// A column-major 4x4 matrix, laid out as GL and GLM expect it.
struct Matrix4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// Scales, then rotates, then moves.
    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

    const float* Data() const { return &columns[0].x; }
    constexpr Vector3 Translation() const { return columns[3].XYZ(); }

    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return columns[0].XYZ() * v.x + columns[1].XYZ() * v.y + columns[2].XYZ() * v.z;
    }
    /// For matrices without perspective.
    constexpr Vector3 MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + Translation(); }
    constexpr Vector4 operator*(Vector4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    Matrix4 operator*(const Matrix4& b) const;
    /// The identity when the matrix has no inverse.
    Matrix4 Inverse() const;
};

}  // namespace julienne
