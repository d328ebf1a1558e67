/*
 * Holds what all collider shapes share: registration with the physics world, change flags and
 * geometric queries. Enabling and disabling register and unregister the collider. Changes to
 * trigger, layer, hierarchy or shape rebuild nothing here; they raise stale flags on the collider
 * and on the body it is a member of. The queries ask the world for the current Bullet shape and
 * fall back to the node's position when there is none.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace julienne {

namespace {
std::uint64_t nextSerial = 1;
}

Collider::Collider() : _serial(nextSerial++) {}

Collider::~Collider() {
    if (_isRegistered && PhysicsWorld::IfExists()) PhysicsWorld::Get().Unregister(*this);
}

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again raises no flags, so it causes no rebuild.
    if (std::exchange(_isTrigger, trigger) == trigger) return;
    _isAttachmentStale = true;
    _isShapeStale = true;
    // The body's compound was built with the old trigger state, so the body is marked as well.
    if (_member) _member->_isShapeStale = true;
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (!_isRegistered) return GetInParent<Rigidbody>();
    return PhysicsWorld::OwnerOf(*this);
}

Bounds Collider::WorldBounds() const {
    btTransform transform;
    std::unique_ptr<btCollisionShape> made;
    const btCollisionShape* shape = _isRegistered ? PhysicsWorld::Get().ViewShape(*this, transform, made) : nullptr;
    if (!shape) return {GetNode().Position(), {}};
    btVector3 min, max;
    shape->getAabb(transform, min, max);
    return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

Vector3 Collider::ClosestPoint(Vector3 worldPoint) const {
    btTransform transform;
    std::unique_ptr<btCollisionShape> made;
    const btCollisionShape* shape = _isRegistered ? PhysicsWorld::Get().ViewShape(*this, transform, made) : nullptr;
    if (!shape) return GetNode().Position();
    // The GJK detector below works on convex shapes only. Any other shape answers with the nearest
    // point of its world box, which need not lie on its surface.
    if (!shape->isConvex()) {
        btVector3 min, max;
        shape->getAabb(transform, min, max);
        return Bounds::FromMinMax(FromBullet(min), FromBullet(max)).ClosestPoint(worldPoint);
    }

    const auto& convex = static_cast<const btConvexShape&>(*shape);
    // A sphere of radius zero stands in for the query point, since the detector compares two
    // shapes.
    btSphereShape point(0);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&convex, &point, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = transform;
    input.m_transformB = btTransform(btQuaternion::getIdentity(), ToBullet(worldPoint));
    btPointCollector output;
    detector.getClosestPoints(input, output, nullptr);
    // A distance of zero or less means the point is inside. Otherwise, with the query at x = 3 and
    // the surface at x = 1, the normal is (-1, 0, 0) and the distance 2, so the result is 3 - 2 =
    // 1.
    if (!output.m_hasResult || output.m_distance <= 0) return worldPoint;
    // The collector gives the point on the second shape, which is the query point itself.
    return FromBullet(output.m_pointInWorld + output.m_normalOnBInWorld * output.m_distance);
}

void Collider::OnEnable() { PhysicsWorld::Get().Register(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->Unregister(*this);
}

void Collider::OnHierarchyChanged() {
    // A new parent can put the collider under another body, so its owner must be found again, not
    // just its shape.
    _isAttachmentStale = true;
    ShapeChanged();
}

void Collider::OnLayerChanged() {
    // The filters read layers when pairs are made, so the object is made again.
    _isAttachmentStale = true;
    ShapeChanged();
}

void Collider::CopyFrom(const Component& source, const CopyMap&) {
    // Going through SetTrigger raises the stale flags if the value differs. Serial and
    // registration stay this collider's own.
    SetTrigger(static_cast<const Collider&>(source)._isTrigger);
}

void Collider::ShapeChanged() {
    _isShapeStale = true;
    if (_member) _member->_isShapeStale = true;
}

}  // namespace julienne
