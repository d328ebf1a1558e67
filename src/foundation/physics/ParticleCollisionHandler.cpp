/*
 * Turns each collision signal of the particle system into one event, after fetching the hit
 * records for the struck node into a shared buffer that the next report overwrites.
 */
#include "foundation/physics/ParticleCollisionHandler.h"

#include "engine/scene/Node.h"

namespace julienne {

void ParticleCollisionHandler::OnCreate() {
    _part = Get<ParticleSystem>();
    if (ParticleSystem* part = _part.Get()) part->onCollision.Add(this, [this](Node& other) { Report(other); });
}

void ParticleCollisionHandler::Report(Node& other) {
    const ParticleSystem* part = _part.Get();
    if (!part) return;
    const int count = part->GetCollisionEvents(other, _collisionEvents);
    onParticleCollision.Raise(*this, other, _collisionEvents, count);
}

}  // namespace julienne
