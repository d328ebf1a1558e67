/*
 * Holds a body's settings and gathered forces, and passes velocity, impulse and sleep changes on
 * to its Bullet body. Calls that push the body or set its velocity refresh it first, then do
 * nothing if it has no object. Reads of the mass frame, inertia and colliders go through the
 * world's view instead, so a pending rebuild is seen but not carried out. Enabling registers the
 * body with the world; disabling or destroying it takes it out.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace julienne {

namespace {

std::uint64_t nextSerial = 1;

/// The inertia tensor in world space times `v`.
btVector3 WorldInertiaTimes(const btRigidBody& body, const btVector3& v) {
    const btMatrix3x3& inverse = body.getInvInertiaTensorWorld();
    // Bullet keeps the inverse tensor, so it is inverted back here. A determinant of 0, as on a
    // body that cannot be turned, has no inverse and gives a zero vector.
    return inverse.determinant() != 0 ? inverse.inverse() * v : btVector3(0, 0, 0);
}

}  // namespace

Rigidbody::Rigidbody() : _serial(nextSerial++) {}

Rigidbody::~Rigidbody() {
    // The world may already be gone when the body is destroyed, so IfExists is asked before Get.
    if (_isRegistered && PhysicsWorld::IfExists()) PhysicsWorld::Get().Unregister(*this);
}

void Rigidbody::Refresh() const {
    if (_isRegistered) PhysicsWorld::Get().RefreshBody(const_cast<Rigidbody&>(*this));
}

void Rigidbody::SetMass(float mass) {
    // Bullet takes a mass of 0 to mean a body that forces cannot move, so 0 and negative values
    // become 1e-6.
    _mass = std::max(mass, 1e-6f);
    _isShapeStale = true;
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (!_object || !_object->isDynamic) return;
    btRigidBody& body = _object->body;
    // The flag stops the world from handing this body its gravity later, and setGravity changes
    // the value that applies now, so both are needed. Activating lets a sleeping body start to
    // fall.
    body.setFlags(useGravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                             : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(useGravity ? ToBullet(PhysicsWorld::Get().Gravity()) : btVector3(0, 0, 0));
    body.activate(true);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (std::exchange(_isKinematic, kinematic) == kinematic) return;
    _isShapeStale = true;
    Refresh();
    if (_object && !kinematic) {
        // The velocity that Bullet measured from the motion by transform is not the body's own.
        _object->body.setLinearVelocity(btVector3(0, 0, 0));
        _object->body.setAngularVelocity(btVector3(0, 0, 0));
    }
}

void Rigidbody::SetContinuous(bool continuous) {
    _isContinuous = continuous;
    _isShapeStale = true;
}

Vector3 Rigidbody::Velocity() const {
    // A sync keeps the velocity: reading it needs none.
    return _object ? FromBullet(_object->body.getLinearVelocity()) : Vector3{};
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    Refresh();
    if (!_object || !_object->isDynamic) return;
    _object->body.setLinearVelocity(ToBullet(velocity));
    // Setting a zero velocity does not wake a sleeping body.
    if (velocity.SqrMagnitude() > 0) _object->body.activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    return _object ? FromBullet(_object->body.getAngularVelocity()) : Vector3{};
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    Refresh();
    if (!_object || !_object->isDynamic) return;
    _object->body.setAngularVelocity(ToBullet(radiansPerSecond));
    if (radiansPerSecond.SqrMagnitude() > 0) _object->body.activate(true);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!_object) return {};
    const btRigidBody& body = _object->body;
    const btVector3 centre = PhysicsWorld::Get().View(*this).transform.getOrigin();
    // Bullet wants the offset from the centre of mass and adds the share of the spin: with no
    // linear velocity, a spin of (0, 0, 2) and an offset of (3, 0, 0) give (0, 6, 0).
    return FromBullet(body.getVelocityInLocalPoint(ToBullet(worldPoint) - centre));
}

bool Rigidbody::IsSleeping() const {
    // A body that a pending change will wake already counts as awake, though Bullet still has it
    // asleep.
    return _object && _object->body.getActivationState() == ISLAND_SLEEPING && !PhysicsWorld::Get().View(*this).wakes;
}

void Rigidbody::WakeUp() {
    Refresh();
    if (_object) _object->body.activate(true);
}

void Rigidbody::Sleep() {
    Refresh();
    if (!_object) return;
    _object->body.setLinearVelocity(btVector3(0, 0, 0));
    _object->body.setAngularVelocity(btVector3(0, 0, 0));
    _object->body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    Refresh();
    if (!_object || !_object->isDynamic || force.SqrMagnitude() == 0) return;
    btRigidBody& body = _object->body;
    // Forces gather in _force, while impulses change the velocity now. With a mass of 2, an
    // acceleration of 10 gathers as 20, and a velocity change of 3 becomes an impulse of 6.
    switch (mode) {
        case ForceMode::Force: _force += force; break;
        case ForceMode::Acceleration: _force += force * _mass; break;
        case ForceMode::Impulse: body.applyCentralImpulse(ToBullet(force)); break;
        case ForceMode::VelocityChange: body.applyCentralImpulse(ToBullet(force * _mass)); break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    Refresh();
    if (!_object || !_object->isDynamic || torque.SqrMagnitude() == 0) return;
    btRigidBody& body = _object->body;
    switch (mode) {
        case ForceMode::Force: _torque += torque; break;
        // Inertia, not mass, resists turning, so an angular acceleration is multiplied by the
        // world tensor to get a torque.
        case ForceMode::Acceleration: _torque += FromBullet(WorldInertiaTimes(body, ToBullet(torque))); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(ToBullet(torque)); break;
        case ForceMode::VelocityChange: body.applyTorqueImpulse(WorldInertiaTimes(body, ToBullet(torque))); break;
    }
    body.activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode) {
    Refresh();
    if (!_object || !_object->isDynamic || force.SqrMagnitude() == 0) return;
    // Torque is measured about the centre of mass: an arm of (1, 0, 0) and a force of (0, 5, 0)
    // add a torque of (0, 0, 5), and a force aimed through the centre adds none.
    const Vector3 arm = worldPosition - WorldCenterOfMass();
    btRigidBody& body = _object->body;
    switch (mode) {
        case ForceMode::Force:
            _force += force;
            _torque += Cross(arm, force);
            break;
        case ForceMode::Acceleration:
            _force += force * _mass;
            _torque += Cross(arm, force * _mass);
            break;
        case ForceMode::Impulse: body.applyImpulse(ToBullet(force), ToBullet(arm)); break;
        case ForceMode::VelocityChange: body.applyImpulse(ToBullet(force * _mass), ToBullet(arm)); break;
    }
    body.activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
    AddForce(GetNode().TransformDirection(localForce), mode);
}

Vector3 Rigidbody::CenterOfMass() const {
    // The mass frame is measured in world units; the node's frame is scaled.
    const Vector3 scale = GetNode().WorldScale();
    Vector3 local = ViewedMassFrame().position;
    // With a scale of 2, a centre 3 world units out lies at 1.5 in the node's frame. An axis
    // scaled to almost nothing gives 0 instead of a division by it.
    for (int axis = 0; axis < 3; ++axis) local[axis] = std::abs(scale[axis]) > 1e-6f ? local[axis] / scale[axis] : 0;
    return local;
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    const Node& node = GetNode();
    return Pose{node.Position(), node.Rotation()} * ViewedMassFrame().position;
}

Vector3 Rigidbody::InertiaTensor() const {
    if (!_isRegistered) return _inertia;
    return PhysicsWorld::Get().View(*this).inertia;
}

Quaternion Rigidbody::InertiaTensorRotation() const { return ViewedMassFrame().rotation; }

const std::vector<Collider*>& Rigidbody::Colliders() const {
    if (!_isRegistered) return _colliders;
    PhysicsWorld::BodyView view = PhysicsWorld::Get().View(*this);
    if (!view.rebuilds) return _colliders;
    // The view is local, so its list is moved into a member that the returned reference can point
    // to; a later call may overwrite that list.
    _viewedColliders = std::move(view.colliders);
    return _viewedColliders;
}

Pose Rigidbody::ViewedMassFrame() const {
    return _isRegistered ? PhysicsWorld::Get().View(*this).massFrame : _massFrame;
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Register(*this); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->Unregister(*this);
}

void Rigidbody::CopyFrom(const Component& source, const CopyMap&) {
    const auto& other = static_cast<const Rigidbody&>(source);
    _mass = other._mass;
    _drag = other._drag;
    _angularDrag = other._angularDrag;
    _useGravity = other._useGravity;
    _isKinematic = other._isKinematic;
    _isContinuous = other._isContinuous;
    _maxAngularVelocity = other._maxAngularVelocity;
    _isShapeStale = true;
}

void Rigidbody::OnHierarchyChanged() { PhysicsWorld::MarkAttachments(GetNode()); }

}  // namespace julienne
