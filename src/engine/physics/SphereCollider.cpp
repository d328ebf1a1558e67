/*
 * Provides a ball collider whose mass and Bullet shape both come from one scaled radius, with the
 * centre scaled axis by axis.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/detail/PhysicsObject.h"

namespace julienne {

void SphereCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = std::abs(radius);
    ShapeChanged();
}

// With a radius of 0.5, a scale of (1, 2, 3) gives 1.5, so the ball stays round under uneven
// scaling.
float SphereCollider::ScaledRadius(Vector3 scale) const { return _radius * std::max({scale.x, scale.y, scale.z}); }

MassProperties SphereCollider::Mass(Vector3 scale) const {
    const float radius = ScaledRadius(scale);
    if (radius * 2 < kMinExtent) return {};
    return MassProperties::Sphere(radius).Moved(_center * scale, Quaternion::Identity());
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale, const Pose& frame, Pose& placement) const {
    const float radius = ScaledRadius(scale);
    // The diameter is tested just as in Mass, so both give up at the same size.
    if (radius * 2 < kMinExtent) return nullptr;
    placement = frame * Pose{_center * scale, Quaternion::Identity()};
    return std::make_unique<btSphereShape>(radius);
}

void SphereCollider::CopyFrom(const Component& source, const CopyMap& map) {
    Collider::CopyFrom(source, map);
    const auto& other = static_cast<const SphereCollider&>(source);
    _center = other._center;
    _radius = other._radius;
    ShapeChanged();
}

}  // namespace julienne
