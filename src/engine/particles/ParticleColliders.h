#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"

namespace julienne {

class Node;

/// Where a moving particle met a collider.
struct ParticleHit {
    Ref<Node> node;
    Vector3 point;
    /// Unit length, pointing away from the collider.
    Vector3 normal;
};

/// How particles see the colliders of the world. The physics world installs one when it is made and takes it out when
/// it goes; without one, particles pass through everything.
class ParticleColliders {
public:
    virtual ~ParticleColliders() = default;

    /// The first collider on one of the `mask` layers that the segment from `from` to `to` meets, in world space.
    virtual std::optional<ParticleHit> Cast(Vector3 from, Vector3 to, LayerMask mask) const = 0;

    /// The installed one is not owned; `Uninstall` must come before it is destroyed.
    static void Install(const ParticleColliders& colliders);
    /// Does nothing unless `colliders` is the installed one.
    static void Uninstall(const ParticleColliders& colliders);
    /// Null when none is installed.
    static const ParticleColliders* Installed();
};

}  // namespace julienne
