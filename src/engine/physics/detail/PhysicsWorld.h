#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsObject.h"
#include "engine/physics/detail/PhysicsParticleColliders.h"

namespace julienne {

class Node;

/// Owns the Bullet world, keeps it in step with the scene and turns its contacts into hooks. Engine-internal.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    /// Null until something physical has been made in this run.
    static PhysicsWorld* IfExists();
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    void Register(Collider& collider);
    /// Forgets its contacts without reporting exits.
    void Unregister(Collider& collider);
    void Register(Rigidbody& rigidbody);
    void Unregister(Rigidbody& rigidbody);
    /// Colliders of the subtree look for their body again.
    static void MarkAttachments(Node& subtree);
    static bool CreatedBefore(const Collider* a, const Collider* b);

    /// Brings one body or the whole world up to date with the scene. Outside a step it moves nothing by velocity.
    void RefreshBody(Rigidbody& rigidbody);
    void RefreshCollider(Collider& collider);
    void Sync(bool stepping);
    void Step();
    /// After the frame's updates: notes which objects they moved.
    void EndFrame();
    std::int64_t StepCount() const { return _steps; }

    void AddToWorld(PhysicsObject& object);
    void RemoveFromWorld(PhysicsObject& object);
    /// After a change of layers or of what is ignored: forgets the object's pairs and finds them again.
    void RefreshPairs(PhysicsObject& object);
    void RefreshAllPairs();

    bool ShouldCollide(const PhysicsObject& a, const PhysicsObject& b) const;
    bool ShouldCollide(const Collider& a, const Collider& b) const;
    /// Also answers for colliders that were never registered.
    bool IsIgnored(const Collider& a, const Collider& b) const;
    void SetIgnored(const Collider& a, const Collider& b, bool ignore);
    LayerMask Matrix(int layer) const { return _matrix[layer]; }
    void SetMatrix(int a, int b, bool collide);

    btDiscreteDynamicsWorld& World() { return *_world; }
    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);

    /// Where a collider's shape lies now, if it has one.
    std::optional<btTransform> ShapeTransform(const Collider& collider);

    /// What a body's readers see: the state that the next sync would give it, worked out from the scene without
    /// writing anything that the simulation reads, so that watching a run never changes it.
    struct BodyView {
        /// Whether the sync rebuilds the body; only then are the members listed here.
        bool rebuilds = false;
        std::vector<Collider*> colliders;
        Pose massFrame;
        Vector3 inertia;
        /// Where the Bullet body would lie, at the centre of mass.
        btTransform transform;
        /// Whether the sync would wake it.
        bool wakes = false;
    };
    BodyView View(const Rigidbody& rigidbody) const;
    /// A collider's shape as it lies now; `made` holds it when the sync has still to make it. Null without a shape.
    const btCollisionShape* ViewShape(const Collider& collider, btTransform& transform,
                                      std::unique_ptr<btCollisionShape>& made) const;
    /// The body that a collider belongs to, as the next sync will find it.
    static Rigidbody* OwnerOf(const Collider& collider);
    const btCollisionShape* Shape(const Collider& collider) const;

private:
    static inline const PhysicsParticleColliders particleColliders{};

    struct Touch {
        std::uint64_t key;
        Ref<Collider> first, second;
        bool isTrigger;
    };
    struct Gathered {
        Collider* first;
        Collider* second;
        bool isTrigger;
        /// Only pairs with a listener get events and contact details.
        bool isWanted;
        /// Seen from `first`.
        std::vector<ContactPoint> contacts;
        Vector3 impulse;
        Vector3 relativeVelocity;
    };

    static std::uint64_t KeyOf(const Collider& a, const Collider& b);
    /// Whether the collider joins the compound of the body it belongs to.
    static bool CanBeMember(const Collider& collider);
    /// The member that a collider will be of.
    static Rigidbody* MemberOf(const Collider& collider);
    /// The body's members, and its mass frame and principal moments, as a rebuild makes them.
    static std::vector<Collider*> Members(const Rigidbody& rigidbody);
    static void Measure(const Rigidbody& rigidbody, const std::vector<Collider*>& members, Pose& massFrame,
                        Vector3& inertia);
    /// Whether the next sync rebuilds the body: its members changed, moved against it or were rescaled.
    bool NeedsRebuild(const Rigidbody& rigidbody) const;
    void ResolveAttachment(Collider& collider);
    void RebuildBody(Rigidbody& rigidbody);
    void SyncBody(Rigidbody& rigidbody, bool stepping);
    void SyncSolo(Collider& collider, bool stepping);
    /// Before a step, for an object moved by its node since the last: sets where Bullet takes the move to have
    /// started, so that the velocity it gives the object is that of the move over the time it took.
    static void TimeMove(PhysicsObject& object, const Node& node);
    /// How long the object's move since the last step took: the frames that made it, or one step.
    static double MoveTook(PhysicsObject& object, std::uint32_t version);
    static void NoteFrame(PhysicsObject& object, std::uint32_t version, std::uint32_t stepVersion, double now);
    void RebuildSolo(Collider& collider);
    void WriteBack();
    void GatherTouches();
    bool Listens(Collider& collider);
    void Deliver();

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _filter;

    Vector3 _gravity = Physics::kDefaultGravity;
    LayerMask _matrix[Layers::kCount];
    std::unordered_set<std::uint64_t> _ignored;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<Touch> _touching;
    std::vector<Gathered> _gathered;
    std::unordered_map<std::uint64_t, size_t> _gatheredIndex;
    std::int64_t _steps = 0;
};

}  // namespace julienne
