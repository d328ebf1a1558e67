/*
 * Maps between the world, the picture and clip space, and tests boxes against what a view sees.
 * The mappings share HalfSizeAt, and Frustum takes its planes from ViewProjection, so culling
 * follows the same lens as drawing.
 */
#include "engine/render/View.h"

#include <cmath>

namespace julienne {

Vector2 View::HalfSizeAt(float depth) const {
    // In perspective, halfHeight 0.5 at depth 10 gives 5, and aspect 2 makes the half width 10.
    const float half = orthographic ? halfHeight : halfHeight * depth;
    return {half * aspect, half};
}

Matrix4 View::ViewProjection() const {
    const Matrix4 toView = Matrix4::Compose(position, rotation, Vector3::One()).Inverse();
    Matrix4 projection;
    const float depth = farClip - nearClip;
    // Left-handed: the view looks along +z, and GL's clip depth runs -1..1 from the near plane to the far one.
    if (orthographic) {
        projection.columns[0] = {1 / (halfHeight * aspect), 0, 0, 0};
        projection.columns[1] = {0, 1 / halfHeight, 0, 0};
        projection.columns[2] = {0, 0, 2 / depth, 0};
        projection.columns[3] = {0, 0, -(farClip + nearClip) / depth, 1};
    } else {
        projection.columns[0] = {1 / (halfHeight * aspect), 0, 0, 0};
        projection.columns[1] = {0, 1 / halfHeight, 0, 0};
        // The 1 copies the view distance into w, by which GL divides. With near 1 and far 3, z
        // becomes 2z - 3: -1/1 at the near plane and 3/3 at the far one.
        projection.columns[2] = {0, 0, (farClip + nearClip) / depth, 1};
        projection.columns[3] = {0, 0, -2 * farClip * nearClip / depth, 0};
    }
    return projection * toView;
}

Vector3 View::WorldToViewport(Vector3 world) const {
    const Vector3 local = rotation.Inverse() * (world - position);
    const Vector2 half = HalfSizeAt(orthographic ? 1 : local.z);
    // At the eye's own depth there is nothing to divide by, so the centre is returned.
    if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, local.z};
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

Vector3 View::ViewportToWorld(Vector3 viewport) const {
    const Vector2 half = HalfSizeAt(viewport.z);
    const Vector3 local{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
    return position + rotation * local;
}

Frustum::Frustum(const View& view) {
    const Matrix4 matrix = view.ViewProjection();
    const float* cells = matrix.Data();
    const auto row = [cells](int index) {
        return Vector4{cells[index], cells[4 + index], cells[8 + index], cells[12 + index]};
    };
    const Vector4 w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w, and likewise for y and z, so w + x and w - x must
        // not be negative.
        _planes[axis * 2] = w + row(axis);
        _planes[axis * 2 + 1] = w - row(axis);
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vector3 extents = bounds.Extents();
    for (const Vector4& plane : _planes) {
        const Vector3 normal = plane.XYZ();
        // Tests the corner farthest along the normal; if even that is behind, the box is out. Only
        // the sign matters, so the planes need no normalising. For normal (1, 0, 0) and offset 0,
        // a centre at x = -2 with extent 3 gives 1 and stays, while extent 1 gives -1 and goes.
        if (Dot(normal, bounds.center) + plane.w + Dot(Abs(normal), extents) < 0) return false;
    }
    return true;
}

}  // namespace julienne
