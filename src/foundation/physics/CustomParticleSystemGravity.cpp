/*
 * Changes particle velocities by copying the live particles into a buffer, adding gravity times
 * the frame time and writing them back. Initialize must have found the system first, or the update
 * does nothing.
 */
#include "foundation/physics/CustomParticleSystemGravity.h"

#include <span>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace julienne {

void CustomParticleSystemGravity::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _cachedParticleSystem = Get<ParticleSystem>();
    const ParticleSystem* system = _cachedParticleSystem.Get();
    // Without a system, or with a negative maximum, the buffer is empty.
    _particles.assign(system ? static_cast<size_t>(std::max(0, system->MaxParticles())) : 0, Particle{});
}

void CustomParticleSystemGravity::OnUpdate() { CustomUpdate(Time::Delta()); }

void CustomParticleSystemGravity::CustomUpdate(float deltaTime) {
    ParticleSystem* system = _cachedParticleSystem.Get();
    if (!system) return;
    _numParticlesAlive = system->GetParticles(std::span(_particles));
    // Gravity (1, 2, 3) over 0.5 seconds adds (0.5, 1.5, 1).
    const Vector3 change = Vector3{gravity.x, gravity.z, gravity.y} * deltaTime;
    for (int i = 0; i < _numParticlesAlive; ++i) _particles[static_cast<size_t>(i)].velocity += change;
    system->SetParticles(std::span(_particles).first(static_cast<size_t>(_numParticlesAlive)));
}

void CustomParticleSystemGravity::Refresh() {
    // Initialize returns at once while this flag is set.
    _isInitialized = false;
    Initialize();
    for (CustomParticleSystemGravity* below : GetNode().GetAllInChildren<CustomParticleSystemGravity>(true)) {
        // Those beside it on its own node would refresh it back.
        if (&below->GetNode() != &GetNode()) below->Refresh();
    }
}

}  // namespace julienne
