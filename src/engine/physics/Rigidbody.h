#pragma once

#include <limits>

#include <memory>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/MassProperties.h"
#include "engine/physics/Pose.h"
#include "engine/scene/Component.h"

namespace julienne {

class Collider;
struct PhysicsObject;

/// Makes its node a rigid body made of the colliders on the node and below it, down to the next `Rigidbody`. The
/// physics writes the node's world pose after each step; a pose written by the game moves the body there and keeps
/// its velocity. A dynamic body under a moving parent is carried with it.
///
/// Units: positions in units (about 3 cm), velocities in units a second, angular velocities in radians a second.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// The share of velocity lost a second, applied as v / (1 + drag dt) each step; values above 1 are fine.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = std::max(drag, 0.0f); }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = std::max(drag, 0.0f); }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    /// A kinematic body follows its node's transform, pushes dynamic bodies and is not pushed.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    /// Sweeps fast motion so that the body does not pass through thin walls. On by default for dynamic bodies.
    bool IsContinuous() const { return _isContinuous; }
    void SetContinuous(bool continuous);
    /// Radians a second that the body's own spin never exceeds; no limit unless set. A slim piece given a strong twist
    /// turns so far within a step that its ends pass through a floor: sweeps follow motion, not turning.
    float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond) { _maxAngularVelocity = std::max(radiansPerSecond, 0.0f); }

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);
    /// The velocity of the body's material at a world point.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    /// Force and acceleration add up until the next step; impulses and velocity changes act at once.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);

    /// In the node's frame, and right as soon as the colliders change.
    Vector3 CenterOfMass() const;
    Vector3 WorldCenterOfMass() const;
    /// The principal moments, along the axes of `InertiaTensorRotation` in the node's frame.
    Vector3 InertiaTensor() const;
    Quaternion InertiaTensorRotation() const;
    /// Colliders that make up the body now.
    const std::vector<Collider*>& Colliders() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;
    /// The settings; velocity and gathered forces start afresh.
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    /// Brings the Bullet body up to date with the colliders and the node, before a write. Reads never call it: they
    /// see what it would make, so that watching a body never changes how it moves.
    void Refresh() const;
    Pose ViewedMassFrame() const;
    bool IsDynamic() const { return !_isKinematic; }

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _isContinuous = true;
    float _maxAngularVelocity = std::numeric_limits<float>::infinity();

    std::uint64_t _serial;
    bool _isRegistered = false;
    mutable std::unique_ptr<PhysicsObject> _object;
    mutable std::vector<Collider*> _colliders;
    /// What `Colliders` gives while the members have changed and the body is still to be rebuilt.
    mutable std::vector<Collider*> _viewedColliders;
    mutable bool _isShapeStale = true;
    /// Body frame in the node frame: the centre of mass, turned onto the principal axes.
    mutable Pose _massFrame;
    mutable Vector3 _inertia{1, 1, 1};
    /// Accumulated until the next step.
    Vector3 _force, _torque;
    /// What the physics last wrote to the node, to tell a carried body from a moved one.
    std::uint32_t _poseVersion = ~0u;
    Vector3 _writtenLocalPosition;
    Quaternion _writtenLocalRotation;
};

}  // namespace julienne
