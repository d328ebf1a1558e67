#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace julienne {

class ParticleSystem;
class Template;

/// Returns a played effect to its pool, or destroys it if it has none, once its last particle has gone.
class ParticleSystemAutoDestroy : public Component {
public:
    /// Plays an effect from the pool that is named after its template, at a world position.
    static void PlayPooled(const Template& effect, Vector3 position);

    void OnStart() override;
    void OnUpdate() override;
    void CopyFrom(const Component&, const CopyMap&) override {}

private:
    Ref<ParticleSystem> _particles;
};

}  // namespace julienne
