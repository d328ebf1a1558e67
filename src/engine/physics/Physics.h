#pragma once

#include <optional>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Layers.h"

namespace julienne {

class Collider;

/// The world's settings and queries. Bodies step in the engine's fixed step (0.02 s): fixed hooks, then the physics,
/// then the collision and trigger hooks of the step in a stable order, so that those may change anything.
class Physics {
public:
    /// Tuned to the game's scale, where a unit is about 3 cm.
    static constexpr Vector3 kDefaultGravity{0, -40, 0};
    /// Rays longer than this are cut to it; Bullet loses precision beyond.
    static constexpr float kMaxRayLength = 100000.0f;
    /// Everything but "Ignore Raycast".
    static constexpr LayerMask kDefaultRaycastLayers = ~Layers::Bit(Layers::kIgnoreRaycast);

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    /// The collision matrix: whether colliders on these two layers meet.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// Keeps two colliders apart, or lets them meet again.
    static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    /// The nearest hit within `maxDistance`; any length is fine.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kMaxRayLength,
                                             LayerMask mask = kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    /// Every collider hit, nearest first, each once.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kMaxRayLength,
                                              LayerMask mask = kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    /// Colliders that overlap a box, in a stable order.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::Identity(),
                                             LayerMask mask = Layers::kAll,
                                             QueryTriggers triggers = QueryTriggers::Collide);

    /// Steps taken so far.
    static std::int64_t StepCount();
    /// For the engine's loop.
    static void RunFixedStep();
    /// After the frame's updates.
    static void EndFrame();
};

}  // namespace julienne
