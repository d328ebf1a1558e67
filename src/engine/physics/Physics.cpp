/*
 * Answers ray and box queries against the physics world and passes settings and step calls on to
 * it. Both queries sync the world, let Bullet report to a collector, and filter in two stages:
 * first the whole object by layer and trigger, then the single collider that was hit. The results
 * are then put in order, rays by distance and boxes by creation. The step and frame calls do
 * nothing while no world exists.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace julienne {

namespace {

bool IsLayer(int layer) { return layer >= 0 && layer < Layers::kCount; }

/// Collects the colliders that a ray meets, one hit each, filtered by layer and trigger.
struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const btVector3& from, const btVector3& to, LayerMask mask, QueryTriggers triggers, bool all)
        : from(from), to(to), mask(mask), triggers(triggers), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* physics = static_cast<const PhysicsObject*>(object->getUserPointer());
        if (!physics || (physics->layers & mask) == 0) return false;
        return !(physics->isTrigger && triggers == QueryTriggers::Ignore);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const auto* physics = static_cast<const PhysicsObject*>(result.m_collisionObject->getUserPointer());
        // For a compound, Bullet puts the child's index in m_triangleIndex. For a lone triangle
        // mesh the same field holds a triangle's number, so a solo collider is looked up at 0
        // instead.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        Collider* collider = physics->ColliderAt(physics->solo ? 0 : child);
        // One object may hold colliders on different layers, so passing the check of the whole
        // object is not enough. A refused hit returns the fraction unchanged, which leaves the ray
        // at its length, and what lies behind can still be found.
        if (!collider || (Layers::Bit(collider->GetNode().Layer()) & mask) == 0) return m_closestHitFraction;
        if (collider->IsTrigger() && triggers == QueryTriggers::Ignore) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back({collider, result.m_hitFraction, normal});
        // In nearest mode the ray is cut at this hit, so Bullet can skip what lies farther. When
        // all hits are wanted the fraction keeps its starting value of 1 and farther colliders are
        // still reported.
        if (!all) m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }

    struct Hit {
        Collider* collider;
        float fraction;
        btVector3 normal;
    };
    btVector3 from, to;
    LayerMask mask;
    QueryTriggers triggers;
    bool all;
    std::vector<Hit> hits;
};

std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers, bool all) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync(false);
    // An infinite distance is cut to kMaxRayLength and a negative one becomes 0, which gives an
    // empty result below, as a zero direction does.
    const float length = std::clamp(maxDistance, 0.0f, Physics::kMaxRayLength);
    if (length <= 0 || ray.direction.SqrMagnitude() == 0) return {};
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.GetPoint(length));
    RayCollector collector(from, to, mask, triggers, all);
    world.World().rayTest(from, to, collector);
    // Bullet does not promise hits in order of distance. Sorting comes before the duplicate check,
    // so when a ray crosses several triangles of one mesh, the nearest hit is the one kept.
    std::ranges::sort(collector.hits, {}, &RayCollector::Hit::fraction);
    std::vector<RaycastHit> hits;
    for (const RayCollector::Hit& hit : collector.hits) {
        if (std::ranges::any_of(hits, [&](const RaycastHit& seen) { return seen.collider.Get() == hit.collider; })) {
            continue;
        }
        // Fractions run from 0 at the origin to 1 at the ray's end: with a length of 40, a
        // fraction of 0.25 is a distance of 10.
        const float distance = hit.fraction * length;
        hits.push_back({hit.collider, hit.collider->AttachedRigidbody(), ray.GetPoint(distance),
                        FromBullet(hit.normal.normalized()), distance});
        // Nearest mode can gather several hits too, since a far one may be reported before a
        // nearer one; only the first after sorting counts.
        if (!all) break;
    }
    return hits;
}

}  // namespace

Vector3 Physics::Gravity() { return PhysicsWorld::Get().Gravity(); }

void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::Get().SetGravity(gravity); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!IsLayer(layerA) || !IsLayer(layerB)) return Log::Error("There are no layers {} and {}", layerA, layerB);
    // The matrix stores which layers meet, the opposite of ignoring, so the flag is inverted here
    // and the getter reads a clear bit as ignored.
    PhysicsWorld::Get().SetMatrix(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    // A layer out of range answers false, the same as a pair that meets, and logs nothing.
    if (!IsLayer(layerA) || !IsLayer(layerB)) return false;
    return (PhysicsWorld::Get().Matrix(layerA) & Layers::Bit(layerB)) == 0;
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    PhysicsWorld::Get().SetIgnored(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) { return PhysicsWorld::Get().IsIgnored(a, b); }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits = Cast(ray, maxDistance, mask, triggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    return Cast(ray, maxDistance, mask, triggers, true);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, LayerMask mask,
                                           QueryTriggers triggers) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync(false);
    btBoxShape box(ToBullet(Abs(halfExtents)));
    box.setMargin(0);
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(ToBullet(Pose{center, orientation}));

    struct Collector : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe;
        LayerMask mask;
        QueryTriggers triggers;
        std::vector<Collider*> found;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const auto* physics = static_cast<const PhysicsObject*>(object->getUserPointer());
            return physics && (physics->layers & mask) != 0 &&
                   !(physics->isTrigger && triggers == QueryTriggers::Ignore);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            // Bullet can report points for shapes that are near but still apart, and a positive
            // distance is such a gap. A distance of 0 or -0.01 counts as overlap, 0.01 does not.
            if (point.getDistance() > 0) return 0;
            // The probe may come as either side of the pair, so the child index has to be taken
            // from the other side.
            const bool probeIsA = a->getCollisionObject() == probe;
            const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
            const auto* physics = static_cast<const PhysicsObject*>(other->getUserPointer());
            if (!physics) return 0;
            Collider* collider = physics->ColliderAt(probeIsA ? indexB : indexA);
            if (!collider || (Layers::Bit(collider->GetNode().Layer()) & mask) == 0) return 0;
            if (collider->IsTrigger() && triggers == QueryTriggers::Ignore) return 0;
            // One pair can yield several contact points, so a collider already found is not added
            // again.
            if (std::ranges::find(found, collider) == found.end()) found.push_back(collider);
            return 0;
        }
    } collector;
    collector.probe = &probe;
    collector.mask = mask;
    collector.triggers = triggers;
    world.World().contactTest(&probe, collector);
    // Pointers differ from run to run; the order of the scene does not.
    std::ranges::sort(collector.found, &PhysicsWorld::CreatedBefore);
    return collector.found;
}

std::int64_t Physics::StepCount() {
    PhysicsWorld* world = PhysicsWorld::IfExists();
    return world ? world->StepCount() : 0;
}

void Physics::RunFixedStep() {
    if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->Step();
}

void Physics::EndFrame() {
    if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->EndFrame();
}

}  // namespace julienne
