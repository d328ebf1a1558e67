/*
 * Turns a centre, radius, whole length and axis into the mass and the Bullet shape of a capsule.
 * Mass and MakeShape both take radius and straight length from Scaled, so weight and contact
 * agree. They treat the axis differently: Mass turns a solid built along y, while MakeShape picks
 * a Bullet class that already lies along the axis and needs no turn.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/detail/PhysicsObject.h"

namespace julienne {

void CapsuleCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::abs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis direction) {
    _direction = direction;
    ShapeChanged();
}

std::pair<float, float> CapsuleCollider::Scaled(Vector3 scale) const {
    // The axis value doubles as an index into the scale, so X, Y and Z must stay 0, 1 and 2.
    const int along = static_cast<int>(_direction);
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float radius = _radius * across;
    // Radius 0.5 and height 2 along y at scale (2, 1, 1) give radius 1 and straight length 2 - 2 =
    // 0, which is a ball. The clamp keeps still shorter heights from going negative.
    return {radius, std::max(_height * scale[along] - 2 * radius, 0.0f)};
}

Quaternion CapsuleCollider::AxisRotation() const {
    switch (_direction) {
        case Axis::X: return Quaternion::Euler(0, 0, 90);
        case Axis::Z: return Quaternion::Euler(90, 0, 0);
        default: return Quaternion::Identity();
    }
}

MassProperties CapsuleCollider::Mass(Vector3 scale) const {
    const auto [radius, straight] = Scaled(scale);
    if (radius * 2 < kMinExtent) return {};
    return MassProperties::Capsule(radius, straight).Moved(_center * scale, AxisRotation());
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 scale, const Pose& frame, Pose& placement) const {
    const auto [radius, straight] = Scaled(scale);
    if (radius * 2 < kMinExtent) return nullptr;
    placement = frame * Pose{_center * scale, Quaternion::Identity()};
    switch (_direction) {
        case Axis::X: return std::make_unique<btCapsuleShapeX>(radius, straight);
        case Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, straight);
        default: return std::make_unique<btCapsuleShape>(radius, straight);
    }
}

void CapsuleCollider::CopyFrom(const Component& source, const CopyMap& map) {
    Collider::CopyFrom(source, map);
    const auto& other = static_cast<const CapsuleCollider&>(source);
    _center = other._center;
    _radius = other._radius;
    _height = other._height;
    _direction = other._direction;
    ShapeChanged();
}

}  // namespace julienne
