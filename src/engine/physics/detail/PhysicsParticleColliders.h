#pragma once

#include "engine/particles/ParticleColliders.h"

namespace julienne {

/// Lets particles bounce off the physics world's colliders: a ray along each particle's step, triggers left out.
class PhysicsParticleColliders final : public ParticleColliders {
public:
    std::optional<ParticleHit> Cast(Vector3 from, Vector3 to, LayerMask mask) const override;
};

}  // namespace julienne
