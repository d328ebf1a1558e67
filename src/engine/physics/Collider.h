#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Geometry.h"
#include "engine/physics/MassProperties.h"
#include "engine/physics/Pose.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace julienne {

class Rigidbody;
struct PhysicsObject;

/// A solid shape on a node. Under a `Rigidbody` (on the node or an ancestor) it is part of that body; otherwise it is
/// fixed, or moved by its node's transform, and pushes what it meets. Its size follows the node's world scale, which
/// may change every frame; at a scale of zero it touches nothing. Disabling it, or deactivating its node, takes it out
/// at once and reports no exits.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger reports what enters, stays in and leaves it, and stops nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    /// The body that this collider belongs to, if any.
    Rigidbody* AttachedRigidbody() const;

    /// The axis-aligned box around the collider as it lies now; empty at the node's position while it is off.
    Bounds WorldBounds() const;
    /// The point of the collider nearest to `worldPoint`, which is itself when it lies inside.
    Vector3 ClosestPoint(Vector3 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;
    void OnLayerChanged() override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    /// For the setters of shape parameters.
    void ShapeChanged();

    /// Extents below this, in units, count as no shape at all.
    static constexpr float kMinExtent = 1e-3f;

    /// The solid of unit density, in the node's frame with `scale` applied. Zero volume means no shape.
    virtual MassProperties Mass(Vector3 scale) const = 0;
    /// A Bullet shape for the collider at `scale`, whose node lies at `frame` in the target frame; `placement` is
    /// where the shape itself sits in that frame. Null when the collider has no extent at that scale.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, const Pose& frame, Pose& placement) const = 0;
    /// Concave shapes cannot move with a dynamic body.
    virtual bool IsConcave() const { return false; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    std::uint64_t _serial;
    bool _isTrigger = false;
    bool _isRegistered = false;
    bool _isAttachmentStale = true;
    /// The body whose compound holds this collider, if it is a member of one.
    Rigidbody* _member = nullptr;
    /// The Bullet object of a collider that stands alone: fixed, kinematic-by-transform or a trigger.
    std::unique_ptr<PhysicsObject> _solo;
    /// Its current shape, in the solo object's frame or in the body's.
    std::unique_ptr<btCollisionShape> _shape;
    Vector3 _builtScale;
    Pose _placement;
    /// The node's pose in the body's node frame, when it is a member.
    Pose _relative;
    std::uint32_t _poseVersion = ~0u;
    bool _isShapeStale = true;
    /// Whether a component of its node or of its body's listens for contacts, as of step `_listenStep`.
    std::int64_t _listenStep = -1;
    bool _listens = false;
};

}  // namespace julienne
