#pragma once

// Bullet stays inside the engine's physics sources: include this only from .cpp files.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/Pose.h"
#include "engine/scene/Layers.h"

namespace julienne {

class Collider;
class Rigidbody;

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline Pose FromBullet(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }

/// One Bullet body: a `Rigidbody` with its member colliders, or a collider that stands alone. Every one is a
/// `btRigidBody`; those that are not dynamic are kinematic, so that moving them by transform gives them a velocity.
struct PhysicsObject {
    PhysicsObject();
    PhysicsObject(const PhysicsObject&) = delete;
    ~PhysicsObject();

    /// The collider that a contact or a ray names by child index.
    Collider* ColliderAt(int index) const;

    btRigidBody body;
    /// Holds the members when there is more than one, or when one sits off the body's frame.
    std::unique_ptr<btCompoundShape> compound;
    /// Stands in while a body has no shape at all, as at a scale of zero: it touches nothing.
    btEmptyShape empty;
    /// The body that owns it, or that a standalone collider belongs to; may be null.
    Rigidbody* rigidbody = nullptr;
    Collider* solo = nullptr;
    /// In the compound's child order, or the single member.
    std::vector<Collider*> members;
    LayerMask layers = 0;
    LayerMask collidesWith = 0;
    bool isDynamic = false;
    bool isTrigger = false;
    bool isInWorld = false;
    /// A dynamic body carried by a moving ancestor: the velocity added for this step, to take off again after it.
    bool isCarried = false;
    btVector3 carriedLinear{0, 0, 0}, carriedAngular{0, 0, 0};
    /// A dynamic body's velocity before the last step, for the relative velocity of its new contacts.
    btVector3 linearBefore{0, 0, 0}, angularBefore{0, 0, 0};
    /// The body's transform after the last step, from which carrying is measured.
    btTransform stepped = btTransform::getIdentity();
    /// An object moved by its node's transform: when its moves were made. A step follows one frame's updates, two or
    /// none, and a move made in the updates took as long as those frames did, not one step. Game times in seconds.
    bool isTimed = false;
    /// The node's pose version taken at the last step, and the last time the node was seen still there.
    std::uint32_t stepVersion = ~0u;
    double stillAt = 0;
    /// The version seen at the last frame's end that found it moved, and that frame's time.
    std::uint32_t frameVersion = ~0u;
    double movedAt = 0;
};

}  // namespace julienne
