/*
 * Drops random portions of particles from a round or rectangular area and reports the tool's
 * progress as the running count passes its limits. Initialize supplies the parent for new
 * particles and the area that bounds the mover; each tick then runs TrySpawnComponents, which
 * takes one point per particle from SpawnPosition. Clearing the particle list does not lower the
 * count, so the limits hold across several uses of the same shaker.
 */
#include "pastry_and_decoration/decoration/ParticlesShaker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "input/movers/Mover.h"
#include "pastry_and_decoration/decoration/ShakerParticle.h"

namespace julienne {

void ParticlesShaker::Initialize(Node* particlesParent, Node* moverAreaTransform) {
    _particlesParent = particlesParent;
    if (mover) mover->restrictiveArea.SetAreaTransform(moverAreaTransform);
}

void ParticlesShaker::TrySpawnComponents() {
    const int maximum = particlesCount.max;
    if (_currentParticlesCount >= maximum) return;
    if (particleTemplates.empty()) {
        Log::Error("Shaker {} has no particle templates", GetNode().Name());
        return;
    }
    // Capped by the room left: with 98 of 100 out, a draw of 5 gives 2, so the count never passes
    // the maximum.
    const int portion = std::min(particlesPortionSize.Random(), maximum - _currentParticlesCount);
    for (int i = 0; i < portion; ++i) {
        const Template& source = particleTemplates[Random::Range(0, static_cast<int>(particleTemplates.size()))];
        // Placed before its start hook, which reads the parent and draws the pose.
        Node* node = Instantiate(source, SpawnPosition(), Quaternion::Identity(), _particlesParent.Get());
        if (!node) continue;
        if (ShakerParticle* particle = node->Get<ShakerParticle>()) _particles.emplace_back(particle);
    }
    _currentParticlesCount += std::max(portion, 0);
    if (portion > 0) RaiseOnce(OnUsed());
    if (_currentParticlesCount >= particlesCount.min) RaiseOnce(OnMinProgressReached());
    if (_currentParticlesCount >= maximum) {
        SetIsEmpty(true);
        RaiseOnce(OnMaxProgressReached());
    }
}

Vector3 ParticlesShaker::SpawnPosition() const {
    const SpawnArea& area = particlesSpawnArea;
    Vector3 local;
    if (area.isRound) {
        const Vector2 point = Random::InsideUnitCircle() * area.radius;
        local = {point.x, 0, point.y};
    } else {
        // Centres the rectangle on the frame's origin: a width of 1 gives x from -0.5 to 0.5.
        local = {Random::Range(0.0f, area.width) - area.width / 2, 0, Random::Range(0.0f, area.depth) - area.depth / 2};
    }
    const Node* frame = area.transform ? area.transform.Get() : &GetNode();
    return frame->TransformPoint(local);
}

}  // namespace julienne
