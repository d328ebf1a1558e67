/*
 * Ray, plane and box queries, with boxes kept as centre and size and turned into corners only
 * where an operation needs them. Containment and overlap share one test of an offset against half
 * sizes, in which touching counts.
 */
#include "engine/math/Geometry.h"

#include "engine/math/Matrix4.h"

namespace julienne {

namespace {

bool IsWithin(Vector3 offset, Vector3 extents) {
    return std::abs(offset.x) <= extents.x && std::abs(offset.y) <= extents.y && std::abs(offset.z) <= extents.z;
}

}  // namespace

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Dot(ray.direction, normal);
    // Both vectors have length 1, so this is the cosine between them; near 0 the division below
    // would blow up.
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    const float along = -SignedDistance(ray.origin) / approach;
    return along > 0.0f ? std::optional(along) : std::nullopt;
}

bool Bounds::Contains(Vector3 point) const { return IsWithin(point - center, Extents()); }

bool Bounds::Intersects(const Bounds& other) const {
    return IsWithin(other.center - center, Extents() + other.Extents());
}

// Clamps each axis to the box, so a point inside comes back unchanged.
Vector3 Bounds::ClosestPoint(Vector3 point) const { return julienne::Max(Min(), julienne::Min(Max(), point)); }

void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(julienne::Min(Min(), point), julienne::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 span;
    // Adds up the reach of the three turned edges on each axis. A unit cube turned 45 degrees
    // about y becomes about 1.414 wide and deep.
    for (int axis = 0; axis < 3; ++axis) span += Abs(matrix.columns[axis].XYZ() * size[axis]);
    return {matrix.MultiplyPoint(center), span};
}

}  // namespace julienne
