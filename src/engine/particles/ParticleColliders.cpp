#include "engine/particles/ParticleColliders.h"

namespace julienne {

namespace {
// Not a service: the physics world that installs it may outlive the services' teardown order.
const ParticleColliders* installed = nullptr;
}  // namespace

void ParticleColliders::Install(const ParticleColliders& colliders) { installed = &colliders; }

void ParticleColliders::Uninstall(const ParticleColliders& colliders) {
    if (installed == &colliders) installed = nullptr;
}

const ParticleColliders* ParticleColliders::Installed() { return installed; }

}  // namespace julienne
