#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"

namespace julienne {

class ParticleCollisionHandler;

/// The handler, the node hit, the hit records (refilled for each report) and how many of them are valid.
using ParticleCollisionHandlerEvent =
    Event<ParticleCollisionHandler&, Node&, const std::vector<ParticleCollision>&, int>;

/// Relays the particle hits of the particle system on its node, with their details.
class ParticleCollisionHandler final : public Component {
public:
    ParticleCollisionHandlerEvent onParticleCollision;

    void OnCreate() override;
    /// Run-time listeners go with it.
    void OnDestroy() override { onParticleCollision.RemoveAll(); }

private:
    void Report(Node& other);

    Ref<ParticleSystem> _part;
    /// Reused for every report.
    std::vector<ParticleCollision> _collisionEvents;
};

}  // namespace julienne
