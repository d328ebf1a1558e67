/*
 * Keeps a box as a centre and a size and turns them into mass properties and a Bullet shape. The
 * setters and CopyFrom store the values and then call ShapeChanged. Mass and MakeShape apply the
 * same scale and the same smallest extent, so a box too thin to have a shape has no mass either.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/detail/PhysicsObject.h"

namespace julienne {

namespace {

/// Bullet's box margin lies inside the box; thin boxes get a thinner one.
constexpr float kBoxMargin = 0.04f;

}  // namespace

void BoxCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    _size = Abs(size);
    ShapeChanged();
}

MassProperties BoxCollider::Mass(Vector3 scale) const {
    const Vector3 size = _size * scale;
    if (std::min({size.x, size.y, size.z}) < kMinExtent) return {};
    return MassProperties::Box(size).Moved(_center * scale, Quaternion::Identity());
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale, const Pose& frame, Pose& placement) const {
    const Vector3 half = _size * scale * 0.5f;
    const float smallest = std::min({half.x, half.y, half.z});
    if (smallest * 2 < kMinExtent) return nullptr;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // With a smallest side of 0.1 the half extent is 0.05 and the margin 0.025, so the margin
    // takes up at most half of it.
    box->setMargin(std::min(kBoxMargin, smallest * 0.5f));
    placement = frame * Pose{_center * scale, Quaternion::Identity()};
    return box;
}

void BoxCollider::CopyFrom(const Component& source, const CopyMap& map) {
    Collider::CopyFrom(source, map);
    const auto& other = static_cast<const BoxCollider&>(source);
    _center = other._center;
    _size = other._size;
    ShapeChanged();
}

}  // namespace julienne
