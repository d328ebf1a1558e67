/*
 * Plays pooled effects and gives them back. PlayPooled pops a node, makes sure that it carries
 * this component and starts its particles; from then on the component checks them at each update
 * and releases the node when none is alive.
 */
#include "cutting/ParticleSystemAutoDestroy.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/pool/PoolExtension.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/TemplatePool.h"

namespace julienne {

void ParticleSystemAutoDestroy::PlayPooled(const Template& effect, Vector3 position) {
    PoolManager* pools = PoolManager::Instance();
    TemplatePool* pool = pools ? pools->GetTemplatePool(effect.Name(), {effect}) : nullptr;
    Node* node = pool ? pool->Pop(nullptr) : nullptr;
    if (!node) return;
    auto* particles = node->GetInChildren<ParticleSystem>(true);
    if (!particles) return;
    node->GetOrAdd<ParticleSystemAutoDestroy>();
    node->SetPosition(position);
    particles->Play();
}

void ParticleSystemAutoDestroy::OnStart() { _particles = GetInChildren<ParticleSystem>(true); }

void ParticleSystemAutoDestroy::OnUpdate() {
    if (!_particles) _particles = GetInChildren<ParticleSystem>(true);
    // An object without particles is left alone.
    if (!_particles || _particles->IsAlive()) return;
    // Forgotten before the release, so that a node taken from the pool again looks its particles
    // up afresh.
    _particles = nullptr;
    PoolExtension::ReturnToPoolOrDestroy(GetNode());
}

}  // namespace julienne
