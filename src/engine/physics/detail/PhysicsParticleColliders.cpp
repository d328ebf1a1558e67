#include "engine/physics/detail/PhysicsParticleColliders.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace julienne {

std::optional<ParticleHit> PhysicsParticleColliders::Cast(Vector3 from, Vector3 to, LayerMask mask) const {
    const Vector3 step = to - from;
    const float length = step.Magnitude();
    if (length <= 0) return std::nullopt;
    // The particle system already starts the segment a little behind the particle, so that one resting a hair above
    // a surface, within Bullet's margin, still meets it.
    const std::optional<RaycastHit> hit =
        Physics::Raycast(Ray(from, step / length), length, mask, QueryTriggers::Ignore);
    if (!hit || !hit->collider) return std::nullopt;
    return ParticleHit{&hit->collider->GetNode(), hit->point, hit->normal};
}

}  // namespace julienne
