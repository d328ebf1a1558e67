#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"

namespace julienne {

/// Adds a gravity of its own to the live particles of the particle system on its node, every frame. The second and
/// third components of `gravity` act on the particles' third and second, as they always have.
class CustomParticleSystemGravity final : public Component {
public:
    /// Units a second squared.
    Vector3 gravity;

    /// Once: finds the system and sizes the buffer to its maximum count.
    void Initialize();
    void CustomUpdate(float deltaTime);
    /// Sizes the buffer anew, here and in every such component below.
    void Refresh();

    int NumParticlesAlive() const { return _numParticlesAlive; }

    void OnCreate() override { Initialize(); }
    void OnUpdate() override;

private:
    Ref<ParticleSystem> _cachedParticleSystem;
    /// Particles beyond its size are left alone.
    std::vector<Particle> _particles;
    int _numParticlesAlive = 0;
    bool _isInitialized = false;
};

}  // namespace julienne
