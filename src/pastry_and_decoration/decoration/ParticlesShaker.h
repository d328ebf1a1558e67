#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "foundation/util/MinMax.h"
#include "pastry_and_decoration/decoration/BaseFoodDecorationContainer.h"

namespace julienne {

class ShakerParticle;

/// A shaker: each tick drops a portion of small bodies from an area under it, up to a maximum for the decoration.
class ParticlesShaker : public BaseFoodDecorationContainer {
public:
    struct SpawnArea {
        /// The area's frame; particles appear on its local y = 0.
        Ref<Node> transform;
        bool isRound = true;
        /// Rectangle on local x and z.
        float width = 1, depth = 1;
        float radius = 1;
    };

    /// One is picked at random per particle.
    std::vector<Template> particleTemplates;
    SpawnArea particlesSpawnArea;
    /// Per tick; the maximum is excluded.
    MinMaxInt particlesPortionSize{3, 6};
    MinMaxInt particlesCount{30, 100};

    void Initialize(Node* particlesParent, Node* moverAreaTransform);
    int CurrentParticlesCount() const { return _currentParticlesCount; }
    /// Made since the last stop; entries may have been destroyed since.
    const std::vector<Ref<ShakerParticle>>& Particles() const { return _particles; }
    void ClearParticles() { _particles.clear(); }
    /// Tests drive the ticks.
    void SpawnTickForTest() { TrySpawnComponents(); }

protected:
    void TrySpawnComponents() override;
    void CheckMoverPosition() override {}

private:
    Vector3 SpawnPosition() const;

    Ref<Node> _particlesParent;
    int _currentParticlesCount = 0;
    std::vector<Ref<ShakerParticle>> _particles;
};

}  // namespace julienne
