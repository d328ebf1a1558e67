#pragma once

#include <array>

#include "engine/math/Geometry.h"
#include "engine/math/Matrix4.h"

namespace julienne {

/// A pose and a lens: how the world maps to one picture.
struct View {
    Vector3 position;
    Quaternion rotation;
    bool orthographic = false;
    /// Half the picture's height: in units when orthographic, else in units at a distance of 1.
    float halfHeight = 1;
    /// Width over height.
    float aspect = 1;
    float nearClip = 1;
    float farClip = 1000;

    Vector3 Forward() const { return rotation * Vector3::Forward(); }
    /// Half the picture's width and height at a distance along the view.
    Vector2 HalfSizeAt(float depth) const;
    /// World space to clip space.
    Matrix4 ViewProjection() const;

    /// x and y run 0..1 from the lower left; z is the distance along the view.
    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 ViewportToWorld(Vector3 viewport) const;
};

/// The six planes around what a view sees.
class Frustum {
public:
    explicit Frustum(const View& view);

    /// May say yes for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> _planes;
};

}  // namespace julienne
