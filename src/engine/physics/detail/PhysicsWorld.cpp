/*
 * Keeps a Bullet world in step with the scene's colliders and rigidbodies, and turns what Bullet
 * reports back into node poses and contact hooks. A solid, non-concave collider under a registered
 * rigidbody becomes a member of that body's shape; any other collider gets a solo kinematic object
 * of its own. Changes mostly just set stale flags, and a sync then settles attachments, bodies and
 * solos in that order, rebuilding what is stale and moving the rest. A step syncs, times the moves
 * of kinematic objects, applies forces and drag, runs Bullet once, writes poses back, gathers
 * touching pairs and delivers the hooks last. Between steps, the refresh methods sync a single
 * object, while the const views work out what a sync would give and change nothing.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace julienne {

namespace {

// Bullet's filter callbacks carry no context, so they reach the world through this pointer. The
// constructor sets it and the destructor clears it, which is why its users test it for null.
PhysicsWorld* current = nullptr;

/// Contact points closer than this count as touching, in units.
constexpr float kTouchDistance = 0.005f;
/// A kinematic object that jumps further than this in a step was teleported, and gets no velocity from it.
constexpr float kTeleportDistance = 10.0f;
/// A dynamic body is swept when it moves further than this share of its smallest extent in a step; the sphere swept
/// has this share of it as radius. Sweeping from half the extent on pushed thin slices, tossed at a few units a
/// second, down through a pan's floor: keep walls at least as thick as a step's travel instead.
constexpr float kSweepAfter = 1.0f;
// WriteBack divides a body's sphere radius by this share to get its sweep threshold back, so it
// must stay above zero.
constexpr float kSweptRadius = 0.25f;
/// The share of a contact's penetration that is pushed out in a step. Bullet's 0.2 let a piece that was driven into a
/// floor by the pile landing on it sink a little further each step before it came back up; resting so deep, a piece
/// past a slab's middle is pushed out through its underside.
constexpr float kPenetrationRecovery = 0.6f;
/// Passes of the contact solver a step. Bullet's 10 left a heap of a hundred pieces in a bowl pressing the bottom ones
/// down into the floor, a little further each step, and by the wall out under it.
constexpr int kSolverIterations = 20;
/// Scale and placement changes below this leave a shape as it is.
constexpr float kShapeTolerance = 1e-5f;

// Bullet asks this when two bounding boxes begin to overlap, not on each step. An answer therefore
// holds until the pair is dropped, and a change to the rules has to go through RefreshPairs.
struct Filter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        const auto* objectA = static_cast<const PhysicsObject*>(a->getUserPointer());
        const auto* objectB = static_cast<const PhysicsObject*>(b->getUserPointer());
        if (!objectA || !objectB || !current) return true;
        return current->ShouldCollide(*objectA, *objectB);
    }
};

/// Filters the children of compounds pair by pair.
bool ChildPairCollides(const btCollisionShape* a, const btCollisionShape* b) {
    // RebuildBody and RebuildSolo put the collider in its shape's user pointer. The object filter
    // has let the pair through if any of the layers could meet, so this is where a body with
    // children on layers 3 and 5 has the two told apart.
    const auto* colliderA = static_cast<const Collider*>(a->getUserPointer());
    const auto* colliderB = static_cast<const Collider*>(b->getUserPointer());
    if (!colliderA || !colliderB || !current) return true;
    return current->ShouldCollide(*colliderA, *colliderB);
}

// Exact comparison, with no tolerance: the question is whether anyone has written the local pose
// since physics did, and even a tiny write counts. Zero equals minus zero here, and a NaN differs
// from itself.
bool SameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool SameBits(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
bool Near(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() <= kShapeTolerance * kShapeTolerance; }
// A quaternion and its negative are the same rotation, hence the inner absolute value. The dot
// product is the cosine of half the angle between them, so a tolerance of 1e-5 lets a turn of
// about half a degree pass as none.
bool Near(const Pose& a, const Pose& b) {
    return Near(a.position, b.position) && std::abs(std::abs(Dot(a.rotation, b.rotation)) - 1) <= kShapeTolerance;
}
/// For a pose relative to a body that was worked out through world poses `reach` units from the origin: their
/// rounding grows with that distance, and must not pass for a moved collider.
bool NearRelative(const Pose& a, const Pose& b, float reach) {
    // At 1000 units from the origin the tolerance is 0.01 instead of 0.00001; within one unit it
    // stays at the base value. The rotation test needs no such widening.
    const float tolerance = kShapeTolerance * std::max(1.0f, reach);
    return (a.position - b.position).SqrMagnitude() <= tolerance * tolerance &&
           std::abs(std::abs(Dot(a.rotation, b.rotation)) - 1) <= kShapeTolerance;
}

Pose WorldPose(const Node& node) { return {node.Position(), node.Rotation()}; }
// Shapes are built from the size of the scale without its sign, so a node mirrored with -2 has the
// same shape scale as one with 2, and flipping the sign alone causes no rebuild.
Vector3 ShapeScale(const Node& node) { return Abs(node.WorldScale()); }

// Doomed is tested right before each call and not once up front, because the hook of an earlier
// component may have doomed a later one.
void DeliverTrigger(Node& node, void (Component::*hook)(Collider&), Collider& other) {
    for (Component* component : node.GetAll<Component>()) {
        if (!component->IsDoomed()) (component->*hook)(other);
    }
}

void DeliverCollision(Node& node, void (Component::*hook)(const Collision&), const Collision& collision) {
    for (Component* component : node.GetAll<Component>()) {
        if (!component->IsDoomed()) (component->*hook)(collision);
    }
}

}  // namespace

// PhysicsObject

PhysicsObject::PhysicsObject() : body(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, nullptr)) {
    // The filters and GatherTouches cast this pointer back to a PhysicsObject, so the object must
    // stay at one address while its body is in use. Its owners hold it by unique_ptr.
    body.setUserPointer(this);
    // Bullet marks a body of no mass static, which would keep it out of the sleeping rules.
    body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                           ~btCollisionObject::CF_STATIC_OBJECT);
    body.setSleepingThresholds(1.0f, 1.0f);
    // Bullet's own damping is off because Step applies drag itself, leaving out the velocity a
    // body borrows from its carrier.
    body.setDamping(0, 0);
}

PhysicsObject::~PhysicsObject() {
    // Bullet keeps a raw pointer to the body, so it has to leave the world before its memory goes.
    // When the world was destroyed first, its destructor has already cleared isInWorld and nothing
    // is left to do.
    if (isInWorld && current) current->RemoveFromWorld(*this);
}

// Maps the child index of a contact point to its collider. It works because RebuildBody fills
// members in the order in which it adds the compound's children. With three members, index 2 gives
// the third; Bullet reports -1 for a shape that is no compound, which falls back to the first. The
// result is null when there is no member at all.
Collider* PhysicsObject::ColliderAt(int index) const {
    if (solo) return solo;
    if (members.empty()) return nullptr;
    return index >= 0 && index < static_cast<int>(members.size()) ? members[index] : members.front();
}

// The world

PhysicsWorld& PhysicsWorld::Get() { return Service<PhysicsWorld>(); }

// Unlike Get, this does not bring a world into being, and gives null while there is none.
PhysicsWorld* PhysicsWorld::IfExists() { return current; }

PhysicsWorld::PhysicsWorld()
    : _configuration(new btDefaultCollisionConfiguration()),
      _dispatcher(new btCollisionDispatcher(_configuration.get())),
      _broadphase(new btDbvtBroadphase()),
      _solver(new btSequentialImpulseConstraintSolver()),
      _world(new btDiscreteDynamicsWorld(_dispatcher.get(), _broadphase.get(), _solver.get(), _configuration.get())),
      _filter(new Filter()) {
    // At the start each layer meets each other one. The matrix has to stay symmetric: SetMatrix
    // writes both halves, and the collider filter reads just one of them.
    std::fill(std::begin(_matrix), std::end(_matrix), Layers::kAll);
    _world->setGravity(ToBullet(_gravity));
    _world->getSolverInfo().m_erp2 = kPenetrationRecovery;
    _world->getSolverInfo().m_numIterations = kSolverIterations;
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    // These two callbacks are Bullet globals shared by the whole process, as is the current
    // pointer, so the code counts on one world at a time.
    gCompoundChildShapePairCallback = &ChildPairCollides;
    gCompoundCompoundChildShapePairCallback = &ChildPairCollides;
    current = this;
    ParticleColliders::Install(particleColliders);
}

PhysicsWorld::~PhysicsWorld() {
    ParticleColliders::Uninstall(particleColliders);
    // Components normally leave before; any still here lose their Bullet objects now.
    for (Collider* collider : _colliders) {
        // RemoveFromWorld also clears isInWorld, so when the collider or rigidbody later destroys
        // its object, the destructor does not reach for a world that is gone.
        if (collider->_solo) RemoveFromWorld(*collider->_solo);
    }
    for (Rigidbody* rigidbody : _bodies) {
        if (rigidbody->_object) RemoveFromWorld(*rigidbody->_object);
    }
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
    current = nullptr;
}

void PhysicsWorld::AddToWorld(PhysicsObject& object) {
    if (object.isInWorld) return;
    // Group 1 and mask -1 do not separate anything: layers, ignored pairs and same-body pairs are
    // decided by the filter installed in the constructor.
    _world->addRigidBody(&object.body, 1, -1);
    object.isInWorld = true;
    // Adding sets the world's gravity on every dynamic body.
    if (object.isDynamic && object.rigidbody && !object.rigidbody->UseGravity()) {
        object.body.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::RemoveFromWorld(PhysicsObject& object) {
    if (!object.isInWorld) return;
    _world->removeRigidBody(&object.body);
    object.isInWorld = false;
}

void PhysicsWorld::RefreshPairs(PhysicsObject& object) {
    // Bullet recreates the broadphase proxy, which drops the object's pairs and contacts, and the
    // overlaps found next go through the filter again. Without this, two objects that already
    // overlap would keep the old answer.
    if (object.isInWorld) _world->refreshBroadphaseProxy(&object.body);
}

void PhysicsWorld::RefreshAllPairs() {
    for (Collider* collider : _colliders) {
        if (collider->_solo) RefreshPairs(*collider->_solo);
    }
    for (Rigidbody* rigidbody : _bodies) {
        if (rigidbody->_object) RefreshPairs(*rigidbody->_object);
    }
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    _gravity = gravity;
    _world->setGravity(ToBullet(gravity));
    for (Rigidbody* rigidbody : _bodies) {
        // Register creates the object together with the list entry and Unregister removes both, so
        // a body in the list has one and needs no null test here.
        PhysicsObject& object = *rigidbody->_object;
        if (!object.isDynamic) continue;
        object.body.setGravity(rigidbody->UseGravity() ? ToBullet(gravity) : btVector3(0, 0, 0));
        // A sleeping body would otherwise go on resting in place under the new gravity until
        // something touched it.
        object.body.activate();
    }
}

// Registration

void PhysicsWorld::Register(Collider& collider) {
    // A second registration does nothing, so the list holds a collider once. No shape is built
    // here: both flags leave that to the next sync or refresh, when the node's pose and owner are
    // looked up.
    if (std::exchange(collider._isRegistered, true)) return;
    _colliders.push_back(&collider);
    collider._isAttachmentStale = true;
    collider._isShapeStale = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (!std::exchange(collider._isRegistered, false)) return;
    std::erase(_colliders, &collider);
    if (collider._member) collider._member->_isShapeStale = true;
    collider._member = nullptr;
    // The solo object goes before the shape, because its body points to that shape and leaves the
    // world as the object is destroyed.
    collider._solo.reset();
    collider._shape.reset();
    // Pairs with this collider are forgotten without an Exit hook, since Deliver finds ended
    // touches by walking this list. Erasing keeps the order of the rest, which Deliver needs
    // sorted by key.
    std::erase_if(_touching, [&](const Touch& touch) {
        return touch.first.Get() == &collider || touch.second.Get() == &collider;
    });
}

void PhysicsWorld::Register(Rigidbody& rigidbody) {
    if (std::exchange(rigidbody._isRegistered, true)) return;
    _bodies.push_back(&rigidbody);
    rigidbody._object = std::make_unique<PhysicsObject>();
    rigidbody._object->rigidbody = &rigidbody;
    rigidbody._isShapeStale = true;
    // Marks the pose as not yet synced; the first rebuild stores the real version.
    rigidbody._poseVersion = ~0u;
    // Colliders below may have belonged to a body higher up, or been solo, and this nearer body
    // now takes them over.
    MarkAttachments(rigidbody.GetNode());
}

void PhysicsWorld::Unregister(Rigidbody& rigidbody) {
    if (!std::exchange(rigidbody._isRegistered, false)) return;
    std::erase(_bodies, &rigidbody);
    for (Collider* collider : _colliders) {
        if (collider->_member == &rigidbody || (collider->_solo && collider->_solo->rigidbody == &rigidbody)) {
            // Cleared by hand because ResolveAttachment would otherwise mark the old member body
            // stale through this pointer after the body has gone. The stale flag makes the next
            // sync look for a new owner further up, or make the collider solo.
            collider->_member = nullptr;
            collider->_isAttachmentStale = true;
        }
    }
    rigidbody._colliders.clear();
    rigidbody._object.reset();
}

void PhysicsWorld::MarkAttachments(Node& subtree) {
    for (Collider* collider : subtree.GetAllInChildren<Collider>(true)) collider->_isAttachmentStale = true;
}

bool PhysicsWorld::CreatedBefore(const Collider* a, const Collider* b) { return a->_serial < b->_serial; }

// The nearest rigidbody wins, starting at the collider's own node. The walk ends at the first one
// found even if it is not registered, and the answer is then null: it does not go on to a
// registered body higher up.
Rigidbody* PhysicsWorld::OwnerOf(const Collider& collider) {
    Rigidbody* body = nullptr;
    for (const Node* node = &collider.GetNode(); node && !body; node = node->Parent()) {
        body = node->Get<Rigidbody>();
    }
    return body && body->_isRegistered ? body : nullptr;
}

bool PhysicsWorld::CanBeMember(const Collider& collider) {
    return !collider.IsTrigger() && !collider.IsConcave() && !collider.IsDoomed();
}

// Tells what ResolveAttachment would decide, without storing it, so that the const queries can see
// an attachment change before a sync has taken it in.
Rigidbody* PhysicsWorld::MemberOf(const Collider& collider) {
    if (!collider._isAttachmentStale) return collider._member;
    Rigidbody* body = OwnerOf(collider);
    return body && CanBeMember(collider) ? body : nullptr;
}

// Decides between the two forms a collider can take, and leaves it with either a member body or a
// solo object, not both. Run it before the bodies are synced, as it marks the bodies whose shape
// it changes.
void PhysicsWorld::ResolveAttachment(Collider& collider) {
    collider._isAttachmentStale = false;
    Rigidbody* body = OwnerOf(collider);
    const bool isMember = body && CanBeMember(collider);
    Rigidbody* member = isMember ? body : nullptr;
    if (collider._member != member) {
        // Both sides of a move have to rebuild: the old body loses this shape and its share of the
        // mass, and the new one gains them. The shape is dropped as well, because it was made for
        // the old frame.
        if (collider._member) collider._member->_isShapeStale = true;
        if (member) member->_isShapeStale = true;
        collider._member = member;
        collider._shape.reset();
    }
    if (isMember) {
        collider._solo.reset();
        return;
    }
    if (!collider._solo) {
        collider._solo = std::make_unique<PhysicsObject>();
        collider._solo->solo = &collider;
        collider._isShapeStale = true;
    }
    PhysicsObject& solo = *collider._solo;
    // A trigger or concave collider below a body is solo but still remembers that body. The filter
    // uses this to keep the two from colliding, and to let a trigger that moves with a body meet
    // objects that are not dynamic.
    solo.rigidbody = body;
    solo.isTrigger = collider.IsTrigger();
    solo.layers = Layers::Bit(collider.GetNode().Layer());
    solo.collidesWith = _matrix[collider.GetNode().Layer()];
    int flags = solo.body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT;
    flags = solo.isTrigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                           : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    solo.body.setCollisionFlags(flags);
    // A trigger stays awake, so that it meets sleeping bodies too.
    solo.body.forceActivationState(solo.isTrigger ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    // Set even when the collider was solo already: its layer or trigger state may be what changed,
    // and the rebuild takes it out of the world and adds it again, so its pairs are filtered
    // afresh.
    collider._isShapeStale = true;
}

// Keeping Bullet in step with the scene

void PhysicsWorld::RefreshBody(Rigidbody& rigidbody) {
    // Settles just the colliders below this body, which is enough for one body between steps. It
    // must come before the sync, as a collider that joins or leaves marks the body for a rebuild.
    for (Collider* collider : rigidbody.GetNode().GetAllInChildren<Collider>(true)) {
        if (collider->_isRegistered && collider->_isAttachmentStale) ResolveAttachment(*collider);
    }
    SyncBody(rigidbody, false);
}

// A member has no Bullet object of its own, so its whole body is brought up to date instead.
void PhysicsWorld::RefreshCollider(Collider& collider) {
    if (!collider._isRegistered) return;
    if (collider._isAttachmentStale) ResolveAttachment(collider);
    if (collider._member) {
        RefreshBody(*collider._member);
    } else if (collider._solo) {
        SyncSolo(collider, false);
    }
}

// The three passes depend on their order. Attachments come first because they mark bodies and
// solos stale; with the bodies synced before them, a collider that changed owner would be missing
// from its new body until the next sync.
void PhysicsWorld::Sync(bool stepping) {
    for (size_t i = 0; i < _colliders.size(); ++i) {
        if (_colliders[i]->_isAttachmentStale) ResolveAttachment(*_colliders[i]);
    }
    for (Rigidbody* rigidbody : _bodies) SyncBody(*rigidbody, stepping);
    for (Collider* collider : _colliders) {
        if (collider->_solo) SyncSolo(*collider, stepping);
    }
}

// Rebuilds shape, mass and flags from the node's present state and puts the body back into the
// world at the node's pose. It does not look after the velocity: SyncBody saves and restores that
// around the call.
void PhysicsWorld::RebuildBody(Rigidbody& rigidbody) {
    rigidbody._isShapeStale = false;
    PhysicsObject& object = *rigidbody._object;
    Node& node = rigidbody.GetNode();
    const Pose nodePose = WorldPose(node);
    const Pose toNode = nodePose.Inverse();

    // From here on these poses, scales and versions are what SyncBody compares with to notice a
    // member that moved within the body or was rescaled.
    rigidbody._colliders = Members(rigidbody);
    LayerMask layers = 0, collidesWith = 0;
    for (Collider* collider : rigidbody._colliders) {
        const Node& colliderNode = collider->GetNode();
        collider->_builtScale = ShapeScale(colliderNode);
        collider->_relative = toNode * WorldPose(colliderNode);
        collider->_poseVersion = colliderNode.PoseVersion();
        layers |= Layers::Bit(colliderNode.Layer());
        collidesWith |= _matrix[colliderNode.Layer()];
    }
    // The mass comes first because the shapes are placed relative to the centre of mass, which is
    // where Bullet has a body's origin.
    Measure(rigidbody, rigidbody._colliders, rigidbody._massFrame, rigidbody._inertia);
    const float mass = rigidbody._mass;

    // Then the shapes, in that frame.
    const Pose toBody = rigidbody._massFrame.Inverse();
    object.compound.reset();
    object.members.clear();
    btCollisionShape* single = nullptr;
    std::vector<std::pair<Collider*, Pose>> placed;
    for (Collider* collider : rigidbody._colliders) {
        Pose placement;
        collider->_shape = collider->MakeShape(collider->_builtScale, toBody * collider->_relative, placement);
        collider->_placement = placement;
        // A collider without a shape stays in the rigidbody's list, so its changes are still
        // noticed, but goes into neither the compound nor members. That keeps member indices equal
        // to child indices.
        if (!collider->_shape) continue;
        collider->_shape->setUserPointer(collider);
        placed.emplace_back(collider, placement);
    }
    // A lone shape that sits at the body's origin, such as one ball whose centre is the centre of
    // mass, is used directly and saves the compound. Its tiny leftover offset is set to zero,
    // because Bullet will place it exactly at the body's transform.
    const bool isPlain = placed.size() == 1 && Near(placed[0].second, Pose{});
    if (placed.empty()) {
        single = &object.empty;
    } else if (isPlain) {
        single = placed[0].first->_shape.get();
        placed[0].first->_placement = {};
        object.members.push_back(placed[0].first);
    } else {
        object.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(placed.size()));
        for (auto& [collider, placement] : placed) {
            object.compound->addChildShape(ToBullet(placement), collider->_shape.get());
            object.members.push_back(collider);
        }
        single = object.compound.get();
    }

    object.isDynamic = rigidbody.IsDynamic();
    object.layers = layers;
    object.collidesWith = collidesWith;
    const bool wasInWorld = object.isInWorld;
    // Bullet sorts bodies into moving and fixed ones, and forms their pairs, when they are added.
    // Changing mass, flags or layers therefore happens outside the world.
    if (wasInWorld) RemoveFromWorld(object);
    object.body.setCollisionShape(single);
    if (object.isDynamic) {
        object.body.setMassProps(mass, ToBullet(rigidbody._inertia));
    } else {
        object.body.setMassProps(0, btVector3(0, 0, 0));
    }
    // After the mass, which sets the static flag when there is none.
    int flags = object.body.getCollisionFlags() &
                ~(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT);
    flags = object.isDynamic ? flags & ~btCollisionObject::CF_KINEMATIC_OBJECT
                             : flags | btCollisionObject::CF_KINEMATIC_OBJECT;
    object.body.setCollisionFlags(flags);
    object.body.updateInertiaTensor();
    // The body's origin is the centre of mass, not the node. If the centre lies 0.5 above an
    // unrotated, unscaled node at height 2, the body is put at 2.5, and WriteBack takes the 0.5
    // off again through the inverse frame.
    const btTransform pose = ToBullet(nodePose * rigidbody._massFrame);
    object.body.setWorldTransform(pose);
    object.body.setInterpolationWorldTransform(pose);
    object.stepped = pose;

    // Continuous collision: sweep a sphere inside the body when it moves more than its size in a step. Bullet's
    // sweeps disturb piles, so slower pieces go without: the discrete test holds them.
    btVector3 min, max;
    // These are the bounds in the body's own frame, so the size does not depend on how the body is
    // turned. A slab with bounds of 1 by 0.2 by 1 is swept once it moves more than 0.2 in a step,
    // with a sphere of radius 0.05. A threshold of zero turns sweeping off.
    single->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    const float smallest = std::max(std::min({size.x(), size.y(), size.z()}), 0.0f);
    const bool sweeps = object.isDynamic && rigidbody._isContinuous && !placed.empty();
    object.body.setCcdMotionThreshold(sweeps ? smallest * kSweepAfter : 0.0f);
    object.body.setCcdSweptSphereRadius(sweeps ? smallest * kSweptRadius : 0.0f);

    AddToWorld(object);
    // Bullet switches off a body whose bounds overflowed; a rebuilt one starts afresh.
    if (object.body.getActivationState() == DISABLE_SIMULATION) object.body.forceActivationState(ACTIVE_TAG);
    if (object.isDynamic) {
        object.body.setGravity(rigidbody.UseGravity() ? ToBullet(_gravity) : btVector3(0, 0, 0));
        int bodyFlags = object.body.getFlags();
        // The flag keeps Bullet from putting the world's gravity back on a body that has opted
        // out, both when the world's gravity changes and when the body is added again.
        object.body.setFlags(rigidbody.UseGravity() ? bodyFlags & ~BT_DISABLE_WORLD_GRAVITY
                                                    : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    }
    object.body.activate(true);
    // Remembers the pose this body was built for. A later version tells SyncBody that the node
    // moved, and the local pose tells it whether the node itself or an ancestor was moved.
    rigidbody._poseVersion = node.PoseVersion();
    rigidbody._writtenLocalPosition = node.LocalPosition();
    rigidbody._writtenLocalRotation = node.LocalRotation();
}

std::vector<Collider*> PhysicsWorld::Members(const Rigidbody& rigidbody) {
    // In the order of the subtree, which is stable.
    std::vector<Collider*> members;
    // Unsettled attachments count as they will be settled, so a const query gets the same list as
    // the rebuild that follows it.
    for (Collider* collider : rigidbody.GetNode().GetAllInChildren<Collider>(true)) {
        if (collider->_isRegistered && !collider->IsDoomed() && MemberOf(*collider) == &rigidbody) {
            members.push_back(collider);
        }
    }
    return members;
}

// Shared by RebuildBody and View, so that a query before the rebuild sees the same mass frame and
// inertia as the body will have after it. The results go to the two out parameters and the
// rigidbody is left alone.
void PhysicsWorld::Measure(const Rigidbody& rigidbody, const std::vector<Collider*>& members, Pose& massFrame,
                           Vector3& inertia) {
    // The body's frame sits at the centre of mass, along the principal axes.
    const Pose toNode = WorldPose(rigidbody.GetNode()).Inverse();
    MassProperties total;
    for (const Collider* collider : members) {
        const Node& colliderNode = collider->GetNode();
        const Pose relative = toNode * WorldPose(colliderNode);
        const MassProperties part = collider->Mass(ShapeScale(colliderNode));
        if (part.volume > 0) total += part.Moved(relative.position, relative.rotation);
    }
    const float mass = rigidbody._mass;
    // Small bodies must not spin up without limit.
    const float minMoment = mass * 1e-4f;
    if (total.volume > 1e-9f) {
        const PrincipalAxes axes = Diagonalize(total.Inertia(mass));
        massFrame = {total.Centroid(), axes.rotation};
        inertia = Max(axes.moments, {minMoment, minMoment, minMoment});
    } else {
        // Without any volume there is no centroid to work from, so the frame stays at the node and
        // the three axes get the same moment: a mass of 2 gives 0.8.
        massFrame = {};
        inertia = Vector3::One() * std::max(mass * 0.4f, minMoment);
    }
}

// The const twin of the checks in ResolveAttachment and SyncBody. It must give the answer they
// would, or a query would report something other than the next sync builds, so change them
// together.
bool PhysicsWorld::NeedsRebuild(const Rigidbody& rigidbody) const {
    if (rigidbody._isShapeStale) return true;
    const Node& node = rigidbody.GetNode();
    for (const Collider* collider : node.GetAllInChildren<Collider>(true)) {
        if (!collider->_isRegistered || !collider->_isAttachmentStale) continue;
        const Rigidbody* member = MemberOf(*collider);
        // Just a change that involves this body counts: a collider that passes between two other
        // bodies leaves this shape as it is.
        if (member != collider->_member && (member == &rigidbody || collider->_member == &rigidbody)) return true;
    }
    // As the sync tells a moved or rescaled member.
    const Pose toNode = WorldPose(node).Inverse();
    for (const Collider* collider : rigidbody._colliders) {
        const Node& colliderNode = collider->GetNode();
        if (collider->IsDoomed()) return true;
        if (colliderNode.PoseVersion() == collider->_poseVersion) continue;
        if (!Near(ShapeScale(colliderNode), collider->_builtScale) ||
            !NearRelative(toNode * WorldPose(colliderNode), collider->_relative,
                          toNode.position.Magnitude() + colliderNode.Position().Magnitude())) {
            return true;
        }
    }
    return false;
}

// Works out the transform, mass frame and inertia that a sync would leave, for callers that hold a
// const body. When no rebuild is due, it takes the stored values, and the transform from Bullet if
// the node has not moved.
PhysicsWorld::BodyView PhysicsWorld::View(const Rigidbody& rigidbody) const {
    BodyView view;
    const Node& node = rigidbody.GetNode();
    const PhysicsObject& object = *rigidbody._object;
    view.rebuilds = NeedsRebuild(rigidbody);
    if (view.rebuilds) {
        view.colliders = Members(rigidbody);
        Measure(rigidbody, view.colliders, view.massFrame, view.inertia);
    } else {
        view.massFrame = rigidbody._massFrame;
        view.inertia = rigidbody._inertia;
    }
    const bool isMoved = node.PoseVersion() != rigidbody._poseVersion;
    view.transform =
        view.rebuilds || isMoved ? ToBullet(WorldPose(node) * view.massFrame) : object.body.getWorldTransform();
    // Only a carried dynamic body is moved without waking it.
    const bool isCarried = SameBits(node.LocalPosition(), rigidbody._writtenLocalPosition) &&
                           SameBits(node.LocalRotation(), rigidbody._writtenLocalRotation);
    // A rebuild wakes the body, and so does a move, except when a dynamic body was merely taken
    // along by an ancestor: between steps SyncBody moves such a body without activating it.
    view.wakes = view.rebuilds || (isMoved && (!object.isDynamic || !isCarried));
    return view;
}

// Gives the shape and its world transform as a sync would leave them. The pointer belongs either
// to the collider, until its shape is rebuilt, or to made, which the caller must keep for as long
// as the shape is used. Null means there is no shape to test, and transform is then not set.
const btCollisionShape* PhysicsWorld::ViewShape(const Collider& collider, btTransform& transform,
                                                std::unique_ptr<btCollisionShape>& made) const {
    if (!collider._isRegistered) return nullptr;
    const Node& node = collider.GetNode();
    if (const Rigidbody* member = MemberOf(collider)) {
        const BodyView body = View(*member);
        if (!body.rebuilds) {
            if (!collider._shape) return nullptr;
            transform = body.transform * ToBullet(collider._placement);
            return collider._shape.get();
        }
        // Made in the body's new frame, as the rebuild will make it.
        const Pose relative = WorldPose(member->GetNode()).Inverse() * WorldPose(node);
        Pose placement;
        made = collider.MakeShape(ShapeScale(node), body.massFrame.Inverse() * relative, placement);
        if (!made) return nullptr;
        // Follows the plain case of RebuildBody, where a lone shape near the origin loses its
        // leftover offset, so the query and the rebuilt body agree exactly.
        if (body.colliders.size() == 1 && Near(placement, Pose{})) placement = {};
        transform = body.transform * ToBullet(placement);
        return made.get();
    }
    const bool isMoved = node.PoseVersion() != collider._poseVersion;
    // The stored shape cannot be used when the collider is unsettled, has no solo object, is
    // marked stale or was rescaled. A move alone needs no new shape, just the new transform
    // further down.
    if (collider._isAttachmentStale || !collider._solo || collider._isShapeStale ||
        (isMoved && !Near(ShapeScale(node), collider._builtScale))) {
        Pose placement;
        made = collider.MakeShape(ShapeScale(node), Pose{}, placement);
        if (!made) return nullptr;
        transform = ToBullet(WorldPose(node) * placement);
        return made.get();
    }
    if (!collider._solo->isInWorld || !collider._shape) return nullptr;
    transform = isMoved ? ToBullet(WorldPose(node) * collider._placement) : collider._solo->body.getWorldTransform();
    return collider._shape.get();
}

void PhysicsWorld::SyncBody(Rigidbody& rigidbody, bool stepping) {
    Node& node = rigidbody.GetNode();
    PhysicsObject& object = *rigidbody._object;
    // A moved member, or one that was rescaled, changes the shape and the mass.
    if (!rigidbody._isShapeStale) {
        const Pose toNode = WorldPose(node).Inverse();
        for (Collider* collider : rigidbody._colliders) {
            const Node& colliderNode = collider->GetNode();
            if (collider->IsDoomed()) {
                rigidbody._isShapeStale = true;
                break;
            }
            if (colliderNode.PoseVersion() == collider->_poseVersion) continue;
            // Stored before the comparison: when the whole body moves, its members' versions
            // change too although they keep their place in it, and this spares comparing them
            // again at the next sync.
            collider->_poseVersion = colliderNode.PoseVersion();
            if (!Near(ShapeScale(colliderNode), collider->_builtScale) ||
                !NearRelative(toNode * WorldPose(colliderNode), collider->_relative,
                              toNode.position.Magnitude() + colliderNode.Position().Magnitude())) {
                rigidbody._isShapeStale = true;
                break;
            }
        }
    }
    if (rigidbody._isShapeStale) {
        // Keeps the velocity through the rebuild; a new frame moves the centre, not the material.
        const btVector3 linear = object.body.getLinearVelocity(), angular = object.body.getAngularVelocity();
        const bool wasDynamic = object.isDynamic;
        RebuildBody(rigidbody);
        // A body that was kinematic has no velocity of its own worth keeping, and one that becomes
        // kinematic takes its velocity from its motion.
        if (wasDynamic && object.isDynamic) {
            object.body.setLinearVelocity(linear);
            object.body.setAngularVelocity(angular);
        }
        return;
    }
    if (node.PoseVersion() == rigidbody._poseVersion) return;

    // The game or an ancestor has moved the node.
    const bool isCarried = SameBits(node.LocalPosition(), rigidbody._writtenLocalPosition) &&
                           SameBits(node.LocalRotation(), rigidbody._writtenLocalRotation);
    const btTransform pose = ToBullet(WorldPose(node) * rigidbody._massFrame);
    if (object.isDynamic) {
        // Carried this far in a step, its carrier was put there and pushes with no speed of its own: nor does it.
        const bool isTeleported = (pose.getOrigin() - object.stepped.getOrigin()).length() > kTeleportDistance;
        if (isCarried && !stepping) {
            // A query between steps sees it where its carrier has taken it, but the carry itself belongs to the
            // next step: taken now, that step would leave it behind and the carrier's walls would strike it.
            object.body.setWorldTransform(pose);
            object.body.setInterpolationWorldTransform(pose);
            if (object.isInWorld) _world->updateSingleAabb(&object.body);
            // Leaves before the pose version is stored. The next step thus still sees the node as
            // moved and works out the carry in full from the last stepped pose.
            return;
        }
        if (isCarried && !isTeleported) {
            // It rides along at the carrier's velocity for this step, so that the carrier's own walls do not
            // push it as well; the velocity comes off again after the step. The carrier's velocity is that of its
            // move over the frames that made it.
            const double took = MoveTook(object, node.PoseVersion());
            // The speed is the way travelled over the time it took: 0.3 units over frames spanning
            // 0.1 seconds gives 3 units a second, whatever the length of a step. Both parts are
            // kept in the object because Step and WriteBack have to leave out or take off exactly
            // what was added here.
            btTransformUtil::calculateVelocity(object.stepped, pose, static_cast<btScalar>(took), object.carriedLinear,
                                               object.carriedAngular);
            object.body.setLinearVelocity(object.body.getLinearVelocity() + object.carriedLinear);
            object.body.setAngularVelocity(object.body.getAngularVelocity() + object.carriedAngular);
            object.isCarried = true;
        } else {
            // Put somewhere by the game: a later carry starts from here.
            object.stepped = pose;
        }
        object.body.setWorldTransform(pose);
        object.body.setInterpolationWorldTransform(pose);
        object.body.activate(true);
    } else {
        // Bullet reads a kinematic body's velocity from the gap between its interpolation
        // transform and its world transform. The old interpolation transform is left in place so
        // that the body pushes what it meets; after a jump of more than 10 units both are set
        // alike and the velocity is zero.
        const float jump = (pose.getOrigin() - object.body.getWorldTransform().getOrigin()).length();
        object.body.setWorldTransform(pose);
        if (jump > kTeleportDistance) object.body.setInterpolationWorldTransform(pose);
        object.body.activate(true);
    }
    // A step works out the bounds itself. Between steps they must be updated here, or a query
    // would look for the body where it used to be.
    if (!stepping && object.isInWorld) _world->updateSingleAabb(&object.body);
    rigidbody._poseVersion = node.PoseVersion();
    rigidbody._writtenLocalPosition = node.LocalPosition();
    rigidbody._writtenLocalRotation = node.LocalRotation();
}

void PhysicsWorld::RebuildSolo(Collider& collider) {
    collider._isShapeStale = false;
    PhysicsObject& solo = *collider._solo;
    const Node& node = collider.GetNode();
    collider._builtScale = ShapeScale(node);
    collider._poseVersion = node.PoseVersion();
    Pose placement;
    const bool wasInWorld = solo.isInWorld;
    // Taken out of the world before the new shape replaces the old one, which the body still
    // points to until then.
    if (wasInWorld) RemoveFromWorld(solo);
    collider._shape = collider.MakeShape(collider._builtScale, Pose{}, placement);
    collider._placement = placement;
    solo.members.clear();
    solo.layers = Layers::Bit(node.Layer());
    solo.collidesWith = _matrix[node.Layer()];
    solo.isDynamic = false;
    // Without a shape the object stays out of the world, and SyncSolo leaves it there until a
    // rescale or a new attachment marks it stale again.
    if (!collider._shape) return;
    collider._shape->setUserPointer(&collider);
    solo.body.setCollisionShape(collider._shape.get());
    const btTransform pose = ToBullet(WorldPose(node) * placement);
    solo.body.setWorldTransform(pose);
    solo.body.setInterpolationWorldTransform(pose);
    AddToWorld(solo);
    solo.body.activate(true);
}

// The version test comes first because it is cheap and most useful for colliders that stand still.
// A rescale needs a new shape; a mere move changes the transform and keeps the shape.
void PhysicsWorld::SyncSolo(Collider& collider, bool stepping) {
    const Node& node = collider.GetNode();
    if (!collider._isShapeStale && node.PoseVersion() != collider._poseVersion &&
        !Near(ShapeScale(node), collider._builtScale)) {
        collider._isShapeStale = true;
    }
    if (collider._isShapeStale) return RebuildSolo(collider);
    if (node.PoseVersion() == collider._poseVersion) return;
    collider._poseVersion = node.PoseVersion();
    PhysicsObject& solo = *collider._solo;
    if (!solo.isInWorld) return;
    const btTransform pose = ToBullet(WorldPose(node) * collider._placement);
    const float jump = (pose.getOrigin() - solo.body.getWorldTransform().getOrigin()).length();
    // The old interpolation transform stays for solid objects, since Bullet reads their velocity
    // from it; TimeMove then corrects it for moves that took more or less than a step.
    solo.body.setWorldTransform(pose);
    // Triggers only report; only solid objects push with the velocity of their motion.
    if (solo.isTrigger || jump > kTeleportDistance) solo.body.setInterpolationWorldTransform(pose);
    solo.body.activate(true);
    if (!stepping) _world->updateSingleAabb(&solo.body);
}

// Tells how many seconds the move to this version took, and moves the start of the next
// measurement along, so it should be asked once for a move. With stillAt at 2.00 and movedAt at
// 2.05 it returns 0.05, and stillAt becomes 2.05.
double PhysicsWorld::MoveTook(PhysicsObject& object, std::uint32_t version) {
    const float dt = Time::kFixedStep;
    // Moved in the frames since the last step, and not since: the move spans them. Moved in a fixed step, or not yet
    // timed: it spans this step.
    const bool byFrames = object.isTimed && version == object.frameVersion && object.movedAt > object.stillAt;
    object.isTimed = true;
    if (!byFrames) {
        // Without frame times, the next move is measured from the time of this step, which lies
        // the given fraction of a step before now: with a step of 0.02 and a fraction of 0.5, a
        // clock at 3.00 gives 2.99.
        object.stillAt = Time::Now() - Time::FixedStepFraction() * dt;
        return dt;
    }
    const double took = object.movedAt - object.stillAt;
    object.stillAt = object.movedAt;
    return took;
}

void PhysicsWorld::TimeMove(PhysicsObject& object, const Node& node) {
    const std::uint32_t version = node.PoseVersion();
    // The node has not moved since the last timed step, so the two transforms already agree and
    // Bullet finds no velocity.
    if (object.isTimed && version == object.stepVersion) return;
    object.stepVersion = version;
    const double took = MoveTook(object, version);
    btRigidBody& body = object.body;
    // Bullet takes the motion from the pose of the last step, over one step.
    const btTransform& from = body.getInterpolationWorldTransform();
    if ((body.getWorldTransform().getOrigin() - from.getOrigin()).length() > kTeleportDistance) {
        body.setInterpolationWorldTransform(body.getWorldTransform());
        return;
    }
    // Bullet divides the motion by one step, which is right when the move took one. The difference
    // is compared with a small margin because the times are sums of fractions.
    if (std::abs(took - Time::kFixedStep) < 1e-6) return;
    btVector3 linear, angular;
    // Moves the start pose so that Bullet finds the true speed. Say a node moved 0.3 in 0.06
    // seconds and a step is 0.02: the speed is 5, so the start is put 0.1 behind the present pose.
    // Left alone, Bullet would divide 0.3 by 0.02 and push with 15.
    btTransformUtil::calculateVelocity(from, body.getWorldTransform(), static_cast<btScalar>(took), linear, angular);
    btTransform start;
    btTransformUtil::integrateTransform(body.getWorldTransform(), -linear, -angular, Time::kFixedStep, start);
    body.setInterpolationWorldTransform(start);
}

// Called for each frame. While the node is as the last step saw it, stillAt follows the clock;
// once it moves, stillAt stays and movedAt follows the frames that change it. The gap between them
// is the time the move took. An object not yet timed is skipped until it is seen at rest or a step
// has timed it.
void PhysicsWorld::NoteFrame(PhysicsObject& object, std::uint32_t version, std::uint32_t stepVersion, double now) {
    if (version == stepVersion) {
        object.stillAt = now;
        object.isTimed = true;
    } else if (object.isTimed && version != object.frameVersion) {
        object.frameVersion = version;
        object.movedAt = now;
    }
}

// Has to run after the frame's updates have moved their nodes, or the moves would be credited to
// the frame after.
void PhysicsWorld::EndFrame() {
    const double now = Time::Now();
    // Dynamic bodies too: one carried by a node that the updates moved rides at the speed of that move.
    for (Rigidbody* rigidbody : _bodies) {
        PhysicsObject& object = *rigidbody->_object;
        const std::uint32_t version = rigidbody->GetNode().PoseVersion();
        // For a dynamic body the version to compare with is the one last synced or written back;
        // the other objects have the version that TimeMove saw. Triggers are left out below
        // because they push nothing.
        NoteFrame(object, version, object.isDynamic ? rigidbody->_poseVersion : object.stepVersion, now);
    }
    for (Collider* collider : _colliders) {
        PhysicsObject* solo = collider->_solo.get();
        if (solo && !solo->isTrigger) NoteFrame(*solo, collider->GetNode().PoseVersion(), solo->stepVersion, now);
    }
}

// The step

void PhysicsWorld::Step() {
    Sync(true);
    for (Rigidbody* rigidbody : _bodies) {
        if (!rigidbody->_object->isDynamic && rigidbody->_object->isInWorld) {
            // Needs the new transform from Sync, and must be done before Bullet runs, which turns
            // the gap between the two transforms into velocity.
            TimeMove(*rigidbody->_object, rigidbody->GetNode());
        }
    }
    for (Collider* collider : _colliders) {
        if (collider->_solo && !collider->_solo->isTrigger && collider->_solo->isInWorld) {
            TimeMove(*collider->_solo, collider->GetNode());
        }
    }
    const float dt = Time::kFixedStep;
    for (Rigidbody* rigidbody : _bodies) {
        PhysicsObject& object = *rigidbody->_object;
        if (!object.isDynamic || !object.isInWorld) continue;
        btRigidBody& body = object.body;
        if (rigidbody->_force.SqrMagnitude() > 0 || rigidbody->_torque.SqrMagnitude() > 0) {
            body.applyCentralForce(ToBullet(rigidbody->_force));
            body.applyTorque(ToBullet(rigidbody->_torque));
            body.activate(true);
        }
        // Force and torque add up between steps and act for one step. They are cleared before the
        // sleep test, so a sleeping body does not hold on to old ones.
        rigidbody->_force = rigidbody->_torque = {};
        if (!body.isActive()) continue;
        // Drag is a rate a second, of any size; the carried share of the velocity is not dragged.
        const btVector3 carriedLinear = object.isCarried ? object.carriedLinear : btVector3(0, 0, 0);
        const btVector3 carriedAngular = object.isCarried ? object.carriedAngular : btVector3(0, 0, 0);
        if (rigidbody->_drag > 0) {
            // Dividing by one plus drag times the step slows the velocity without turning it
            // round, however large the drag. With a drag of 5 and a step of 0.02 the divisor is
            // 1.1, and 11 becomes 10; multiplying by one minus that product would turn it round
            // above a drag of 50.
            body.setLinearVelocity((body.getLinearVelocity() - carriedLinear) / (1 + rigidbody->_drag * dt) +
                                   carriedLinear);
        }
        if (rigidbody->_angularDrag > 0) {
            body.setAngularVelocity((body.getAngularVelocity() - carriedAngular) / (1 + rigidbody->_angularDrag * dt) +
                                    carriedAngular);
        }
        const btVector3 ownSpin = body.getAngularVelocity() - carriedAngular;
        const float spin = ownSpin.length();
        // The limit holds for the body's own spin, with the carrier's put back on top. An own spin
        // of 14 with a limit of 7 is halved.
        if (spin > rigidbody->_maxAngularVelocity) {
            body.setAngularVelocity(ownSpin * (rigidbody->_maxAngularVelocity / spin) + carriedAngular);
        }
        // A carried body needs no sweep against the walls that carry it.
        if (object.isCarried) body.setCcdMotionThreshold(0);
    }
    for (Rigidbody* rigidbody : _bodies) {
        PhysicsObject& object = *rigidbody->_object;
        // Kept for GatherTouches: after the step the solver has already stopped or bounced the
        // bodies, and the speed at which they met could no longer be read from them.
        object.linearBefore =
            object.body.getLinearVelocity() - (object.isCarried ? object.carriedLinear : btVector3(0, 0, 0));
        object.angularBefore =
            object.body.getAngularVelocity() - (object.isCarried ? object.carriedAngular : btVector3(0, 0, 0));
    }
    // With zero substeps Bullet advances by exactly the time given, once, and keeps no remainder
    // or interpolation of its own.
    _world->stepSimulation(dt, 0, dt);
    // Counted before the touches are gathered, so that the answers Listens cached in the last step
    // run out and hooks added since are found.
    ++_steps;
    WriteBack();
    GatherTouches();
    Deliver();
}

void PhysicsWorld::WriteBack() {
    const float dt = Time::kFixedStep;
    for (Rigidbody* rigidbody : _bodies) {
        PhysicsObject& object = *rigidbody->_object;
        if (!object.isDynamic || !object.isInWorld) continue;
        btRigidBody& body = object.body;
        if (object.isCarried) {
            object.isCarried = false;
            // The body was put at the end of the carry before the step, and the solver then moved
            // it on at the carrier's velocity as well. Both are undone: at a carried speed of 2
            // and a step of 0.02, the body goes back 0.04 and keeps just its own motion.
            body.setLinearVelocity(body.getLinearVelocity() - object.carriedLinear);
            body.setAngularVelocity(body.getAngularVelocity() - object.carriedAngular);
            btTransform back;
            btTransformUtil::integrateTransform(body.getWorldTransform(), -object.carriedLinear, -object.carriedAngular,
                                                dt, back);
            body.setWorldTransform(back);
            body.setInterpolationWorldTransform(back);
            // Restores the sweep that the step went without.
            const float threshold = body.getCcdSweptSphereRadius() / kSweptRadius * kSweepAfter;
            body.setCcdMotionThreshold(rigidbody->_isContinuous ? threshold : 0.0f);
        } else if (!body.isActive() && object.stepped == body.getWorldTransform()) {
            continue;
        }
        object.stepped = body.getWorldTransform();
        Node& node = rigidbody->GetNode();
        const Pose pose = FromBullet(body.getWorldTransform()) * rigidbody->_massFrame.Inverse();
        node.SetPosition(pose.position).SetRotation(pose.rotation);
        rigidbody->_poseVersion = node.PoseVersion();
        rigidbody->_writtenLocalPosition = node.LocalPosition();
        rigidbody->_writtenLocalRotation = node.LocalRotation();
        // Writing the node moves its members along. Storing their new versions keeps the next sync
        // from taking them for colliders that moved within the body.
        for (Collider* collider : rigidbody->_colliders) collider->_poseVersion = collider->GetNode().PoseVersion();
    }
    // A body written before a body above it has moved again with it: write it once more.
    for (Rigidbody* rigidbody : _bodies) {
        Node& node = rigidbody->GetNode();
        if (!rigidbody->_object->isDynamic || node.PoseVersion() == rigidbody->_poseVersion) continue;
        // The local pose is still what was written above, so the version changed because of an
        // ancestor, and the world pose is put back to Bullet's. If the local pose differs,
        // something else wrote it, and the next sync takes that up.
        if (!SameBits(node.LocalPosition(), rigidbody->_writtenLocalPosition) ||
            !SameBits(node.LocalRotation(), rigidbody->_writtenLocalRotation)) {
            continue;
        }
        const Pose pose = FromBullet(rigidbody->_object->body.getWorldTransform()) * rigidbody->_massFrame.Inverse();
        node.SetPosition(pose.position).SetRotation(pose.rotation);
        rigidbody->_poseVersion = node.PoseVersion();
        rigidbody->_writtenLocalPosition = node.LocalPosition();
        rigidbody->_writtenLocalRotation = node.LocalRotation();
    }
}

// Contacts

std::uint64_t PhysicsWorld::KeyOf(const Collider& a, const Collider& b) {
    const std::uint64_t low = std::min(a._serial, b._serial), high = std::max(a._serial, b._serial);
    return (low << 32) | high;
}

// Tells whether anyone on the collider's node or its body's node has contact hooks. The answer is
// looked up once a step and cached, since a collider in a heap is asked about for many contacts.
bool PhysicsWorld::Listens(Collider& collider) {
    if (collider._listenStep == _steps) return collider._listens;
    collider._listenStep = _steps;
    const auto hasHooks = [](const Node& node) {
        return std::ranges::any_of(node.GetAll<Component>(), &Component::HasContactHooks);
    };
    const Rigidbody* body =
        collider._member ? collider._member : (collider._solo ? collider._solo->rigidbody : nullptr);
    collider._listens = hasHooks(collider.GetNode()) || (body && hasHooks(body->GetNode()));
    return collider._listens;
}

void PhysicsWorld::GatherTouches() {
    _gathered.clear();
    _gatheredIndex.clear();
    const int manifolds = _dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold& manifold = *_dispatcher->getManifoldByIndexInternal(m);
        const int count = manifold.getNumContacts();
        if (count == 0) continue;
        const auto* objectA = static_cast<const PhysicsObject*>(manifold.getBody0()->getUserPointer());
        const auto* objectB = static_cast<const PhysicsObject*>(manifold.getBody1()->getUserPointer());
        if (!objectA || !objectB) continue;
        for (int p = 0; p < count; ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Bullet keeps points for pairs that are close but still apart. The distance is
            // negative when shapes overlap, so this drops just the points with a gap of more than
            // 0.005.
            if (point.getDistance() > kTouchDistance) continue;
            Collider* a = objectA->ColliderAt(point.m_index0);
            Collider* b = objectB->ColliderAt(point.m_index1);
            if (!a || !b || a == b) continue;
            const std::uint64_t key = KeyOf(*a, *b);
            // Two colliders can share several contact points, and even several manifolds. The
            // index leads them all to one entry: the size before the append is the place the new
            // entry will take.
            auto [place, isNew] = _gatheredIndex.try_emplace(key, _gathered.size());
            const bool isSwapped = a->_serial > b->_serial;
            if (isNew) {
                Gathered& gathered = _gathered.emplace_back();
                gathered.first = isSwapped ? b : a;
                gathered.second = isSwapped ? a : b;
                gathered.isTrigger = a->IsTrigger() || b->IsTrigger();
                gathered.isWanted = Listens(*a) || Listens(*b);
            }
            Gathered& gathered = _gathered[place->second];
            // A pair that nobody listens to is still kept as touching, just without contact
            // details. A listener added while the two touch thus gets a Stay next and not a false
            // Enter.
            if (gathered.isTrigger || !gathered.isWanted) continue;
            // Bullet's normal points from B towards A; the first collider is pushed along it.
            const Vector3 normal = FromBullet(point.m_normalWorldOnB) * (isSwapped ? -1.0f : 1.0f);
            const Vector3 at = FromBullet(point.getPositionWorldOnB());
            gathered.contacts.push_back({at, normal, point.getDistance()});
            // This is the sum of the impulses along the normals; the friction impulses are not in
            // it.
            gathered.impulse += normal * point.getAppliedImpulse();
            // The relative velocity is taken at the first contact point that counts, and later
            // points do not change it.
            if (gathered.contacts.size() == 1) {
                // As they met: dynamic bodies by their velocity before the step.
                const auto velocityAt = [](const PhysicsObject& object, const btVector3& point) {
                    const btRigidBody& body = object.body;
                    const btVector3 arm = point - body.getCenterOfMassPosition();
                    if (!object.isDynamic) return body.getVelocityInLocalPoint(arm);
                    return object.linearBefore + object.angularBefore.cross(arm);
                };
                const btVector3 velocityA = velocityAt(*objectA, point.getPositionWorldOnA());
                const btVector3 velocityB = velocityAt(*objectB, point.getPositionWorldOnB());
                // Other minus self, from the first collider's side.
                gathered.relativeVelocity = FromBullet(velocityB - velocityA) * (isSwapped ? -1.0f : 1.0f);
            }
        }
    }
}

void PhysicsWorld::Deliver() {
    // Sorting makes the merge below possible, and also makes the order of the hooks depend on the
    // colliders' serials and not on the order of Bullet's manifolds.
    std::sort(_gathered.begin(), _gathered.end(), [](const Gathered& a, const Gathered& b) {
        return KeyOf(*a.first, *a.second) < KeyOf(*b.first, *b.second);
    });

    enum class Phase { Enter, Stay, Exit };
    struct Pending {
        Phase phase;
        bool isTrigger;
        Ref<Collider> first, second;
        Collision fromFirst, fromSecond;
    };
    std::vector<Pending> pending;
    std::vector<Touch> touching;
    touching.reserve(_gathered.size());

    // Fills in the pair as seen from each side, with normals, impulse and relative velocity
    // reversed for the second. An Exit passes null, as there are no contacts left to report, and
    // then just the colliders and bodies are set.
    const auto collisions = [](const Gathered* gathered, Collider& first, Collider& second, Pending& out) {
        out.fromFirst.collider = &second;
        out.fromFirst.rigidbody = second.AttachedRigidbody();
        out.fromFirst.thisCollider = &first;
        out.fromSecond.collider = &first;
        out.fromSecond.rigidbody = first.AttachedRigidbody();
        out.fromSecond.thisCollider = &second;
        if (!gathered) return;
        out.fromFirst.contacts = gathered->contacts;
        out.fromFirst.impulse = gathered->impulse;
        out.fromFirst.relativeVelocity = gathered->relativeVelocity;
        out.fromSecond.contacts = gathered->contacts;
        for (ContactPoint& contact : out.fromSecond.contacts) contact.normal = -contact.normal;
        out.fromSecond.impulse = -gathered->impulse;
        out.fromSecond.relativeVelocity = -gathered->relativeVelocity;
    };

    // Both lists are sorted by key: walk them together.
    size_t old = 0;
    for (const Gathered& gathered : _gathered) {
        const std::uint64_t key = KeyOf(*gathered.first, *gathered.second);
        // An old key smaller than the present one has no match, so that touch has ended. With old
        // keys 3, 5, 9 and new keys 5, 7, the walk gives Exit for 3, Stay for 5 and Enter for 7;
        // the loop after it gives Exit for 9.
        for (; old < _touching.size() && _touching[old].key < key; ++old) {
            const Touch& gone = _touching[old];
            // A reference is empty once its collider has been destroyed, and no Exit is sent for
            // such a pair.
            if (!gone.first || !gone.second || (!Listens(*gone.first) && !Listens(*gone.second))) continue;
            Pending& exit = pending.emplace_back(Phase::Exit, gone.isTrigger, gone.first, gone.second);
            if (!gone.isTrigger) collisions(nullptr, *gone.first, *gone.second, exit);
        }
        const bool wasTouching = old < _touching.size() && _touching[old].key == key;
        if (wasTouching) ++old;
        touching.push_back({key, gathered.first, gathered.second, gathered.isTrigger});
        if (!gathered.isWanted) continue;
        Pending& event = pending.emplace_back(wasTouching ? Phase::Stay : Phase::Enter, gathered.isTrigger,
                                              gathered.first, gathered.second);
        if (!gathered.isTrigger) collisions(&gathered, *gathered.first, *gathered.second, event);
    }
    for (; old < _touching.size(); ++old) {
        const Touch& gone = _touching[old];
        if (!gone.first || !gone.second || (!Listens(*gone.first) && !Listens(*gone.second))) continue;
        Pending& exit = pending.emplace_back(Phase::Exit, gone.isTrigger, gone.first, gone.second);
        if (!gone.isTrigger) collisions(nullptr, *gone.first, *gone.second, exit);
    }
    // Stored before the first hook runs: a hook that unregisters a collider then erases its pairs
    // from the new list, and they do not come back as an Exit in the next step.
    _touching = std::move(touching);

    // Handlers may change anything, so each delivery checks that both sides still stand.
    using TriggerHook = void (Component::*)(Collider&);
    using CollisionHook = void (Component::*)(const Collision&);
    // Indexed by the value of Phase, so both tables must keep the order Enter, Stay, Exit.
    constexpr TriggerHook triggerHooks[] = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                            &Component::OnTriggerExit};
    constexpr CollisionHook collisionHooks[] = {&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                &Component::OnCollisionExit};
    const auto stillThere = [](const Pending& event) {
        return event.first && event.second && event.first->_isRegistered && event.second->_isRegistered;
    };
    for (const Pending& event : pending) {
        const int phase = static_cast<int>(event.phase);
        for (int side = 0; side < 2; ++side) {
            // Tested again for the second side, because the hooks of the first may have removed
            // either collider.
            if (!stillThere(event)) break;
            Collider& self = side == 0 ? *event.first : *event.second;
            Collider& other = side == 0 ? *event.second : *event.first;
            Node& node = self.GetNode();
            Rigidbody* body = self.AttachedRigidbody();
            // When body and collider share a node, its components have already been told and must
            // not be told twice. The node is held by reference because the collider's own hooks
            // run first and may destroy it.
            Ref<Node> bodyNode = body && &body->GetNode() != &node ? &body->GetNode() : nullptr;
            if (event.isTrigger) {
                DeliverTrigger(node, triggerHooks[phase], other);
                if (bodyNode && stillThere(event)) DeliverTrigger(*bodyNode, triggerHooks[phase], other);
            } else {
                const Collision& collision = side == 0 ? event.fromFirst : event.fromSecond;
                DeliverCollision(node, collisionHooks[phase], collision);
                if (bodyNode && stillThere(event)) DeliverCollision(*bodyNode, collisionHooks[phase], collision);
            }
        }
    }
}

// Filtering

bool PhysicsWorld::ShouldCollide(const PhysicsObject& a, const PhysicsObject& b) const {
    if (a.rigidbody && a.rigidbody == b.rigidbody) return false;
    const bool isTriggerPair = a.isTrigger || b.isTrigger;
    // Two objects that are not dynamic cannot push each other, so such a pair matters just for a
    // trigger, and then if at least one side belongs to a rigidbody. A trigger zone and a wall
    // without bodies are skipped; the same zone and a kinematic body are let through.
    if (!a.isDynamic && !b.isDynamic && (!isTriggerPair || (!a.rigidbody && !b.rigidbody))) return false;
    // These masks combine the layers of a body's members, so this is a coarse test that lets a
    // pair through if some members could meet. The child filter then decides for each pair of
    // shapes.
    if ((a.collidesWith & b.layers) == 0 || (b.collidesWith & a.layers) == 0) return false;
    if (!_ignored.empty()) {
        // A lone shape outside a compound does not reach the child filter when it meets another
        // such shape, so ignored pairs have to be caught here. A body with several members passes,
        // because ignoring one of them must not silence the rest.
        const Collider* single = a.solo ? a.solo : (a.members.size() == 1 ? a.members[0] : nullptr);
        const Collider* otherSingle = b.solo ? b.solo : (b.members.size() == 1 ? b.members[0] : nullptr);
        if (single && otherSingle && IsIgnored(*single, *otherSingle)) return false;
    }
    return true;
}

bool PhysicsWorld::ShouldCollide(const Collider& a, const Collider& b) const {
    const int layerA = a.GetNode().Layer(), layerB = b.GetNode().Layer();
    // One direction is enough, since the matrix is kept symmetric.
    if ((_matrix[layerA] & Layers::Bit(layerB)) == 0) return false;
    return _ignored.empty() || !IsIgnored(a, b);
}

bool PhysicsWorld::IsIgnored(const Collider& a, const Collider& b) const { return _ignored.contains(KeyOf(a, b)); }

void PhysicsWorld::SetIgnored(const Collider& a, const Collider& b, bool ignore) {
    const std::uint64_t key = KeyOf(a, b);
    // Leaves early when nothing changes: an insert that finds the key there, or an erase that
    // finds none. Pairs are kept by serial, so a pair may be ignored before its colliders are
    // registered and the rule applies once they are.
    if (ignore ? !_ignored.insert(key).second : _ignored.erase(key) == 0) return;
    for (const Collider* collider : {&a, &b}) {
        if (!collider->_isRegistered) continue;
        // Refreshing drops contacts the two already have; they would otherwise go on colliding
        // until they drew apart.
        if (collider->_solo) RefreshPairs(*collider->_solo);
        if (collider->_member && collider->_member->_object) RefreshPairs(*collider->_member->_object);
    }
}

void PhysicsWorld::SetMatrix(int a, int b, bool collide) {
    const LayerMask before = _matrix[a];
    if (collide) {
        _matrix[a] |= Layers::Bit(b);
        _matrix[b] |= Layers::Bit(a);
    } else {
        _matrix[a] &= ~Layers::Bit(b);
        _matrix[b] &= ~Layers::Bit(a);
    }
    // Row a alone shows whether anything changed, because both rows are changed together. It saves
    // rebuilding the whole world for a setting that was already in place.
    if (before == _matrix[a]) return;
    // Every object's summary of the matrix is stale.
    for (Rigidbody* rigidbody : _bodies) rigidbody->_isShapeStale = true;
    for (Collider* collider : _colliders) {
        if (collider->_solo) collider->_isAttachmentStale = true;
    }
    Sync(false);
    RefreshAllPairs();
}

// Gives the transform as of the last sync or step and does not look at later moves of the node. A
// solo object's body already includes the shape's placement, while a member's placement has to be
// added to its body's transform.
std::optional<btTransform> PhysicsWorld::ShapeTransform(const Collider& collider) {
    if (!collider._isRegistered || !collider._shape) return std::nullopt;
    if (collider._solo) {
        if (!collider._solo->isInWorld) return std::nullopt;
        return collider._solo->body.getWorldTransform();
    }
    if (collider._member) return collider._member->_object->body.getWorldTransform() * ToBullet(collider._placement);
    return std::nullopt;
}

const btCollisionShape* PhysicsWorld::Shape(const Collider& collider) const { return collider._shape.get(); }

}  // namespace julienne
