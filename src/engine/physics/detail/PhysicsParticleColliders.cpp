#include "engine/physics/detail/PhysicsParticleColliders.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace julienne {

std::optional<ParticleHit> PhysicsParticleColliders::Cast(Vector3 from, Vector3 to, LayerMask mask) const {
    const Vector3 step = to - from;
    const float length = step.Magnitude();
    if (length <= 0) return std::nullopt;
    // Bullet's rays miss a surface that they start within its margin of, so a particle resting on a floor, a hair above
    // it, would sink through. The ray starts a little behind the particle instead.
    constexpr float kLeadIn = 0.1f;
    const Vector3 direction = step / length;
    const std::optional<RaycastHit> hit =
        Physics::Raycast(Ray(from - direction * kLeadIn, direction), length + kLeadIn, mask, QueryTriggers::Ignore);
    if (!hit || !hit->collider) return std::nullopt;
    return ParticleHit{&hit->collider->GetNode(), hit->point, hit->normal};
}

}  // namespace julienne
