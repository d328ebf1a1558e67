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
    void ResolveAttachment(Collider& collider);
    void RebuildBody(Rigidbody& rigidbody);
    void SyncBody(Rigidbody& rigidbody, bool stepping);
    void SyncSolo(Collider& collider, bool stepping);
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
