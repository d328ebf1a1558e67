#pragma once

#include <array>
#include <span>

#include "engine/math/Quaternion.h"

namespace julienne {

/// A symmetric 3x3 matrix, row by row.
using Matrix3 = std::array<std::array<float, 3>, 3>;

/// Volume, centroid and second moment of a solid of unit density, in one frame. Parts add up; the centre of mass and
/// the principal axes come out at the end.
struct MassProperties {
    float volume = 0;
    /// Volume times centroid.
    Vector3 firstMoment;
    /// The integral of p p^T over the solid, about the frame's origin.
    Matrix3 covariance{};

    static MassProperties Box(Vector3 size);
    static MassProperties Sphere(float radius);
    /// Along local y; `height` is that of the straight part.
    static MassProperties Capsule(float radius, float height);
    /// A closed triangle mesh wound outwards, as the hull builder gives it.
    static MassProperties Mesh(std::span<const Vector3> points, std::span<const int> triangles);

    /// The same solid after it has been turned by `rotation` and then moved by `offset`.
    MassProperties Moved(Vector3 offset, Quaternion rotation) const;
    MassProperties& operator+=(const MassProperties& other);

    Vector3 Centroid() const { return volume > 0 ? firstMoment / volume : Vector3{}; }
    /// The inertia tensor of `mass` spread over the solid, about its centroid.
    Matrix3 Inertia(float mass) const;
};

/// The principal moments of a symmetric tensor and the rotation whose axes they lie along.
struct PrincipalAxes {
    Vector3 moments;
    Quaternion rotation;
};
PrincipalAxes Diagonalize(const Matrix3& tensor);

}  // namespace julienne
