#pragma once

#include "engine/scene/Template.h"
#include "pastry_and_decoration/decoration/BaseFoodDecorationWithContainer.h"

namespace julienne {

class ParticlesShaker;

/// Sprinkles from a shaker. The particles stay in the scene when the shaker goes back.
class FoodDecorationWithParticles : public BaseFoodDecorationWithContainer {
public:
    Template shakerTemplate;

    ParticlesShaker* Shaker() const { return _shaker; }
    void StopDecoration(Callback onFinish) override;

protected:
    BaseFoodDecorationContainer* CreateContainer() override;
    Vector3 PrepareForDecorationStart(TablewareContainer& dishContainer) override;

private:
    Ref<ParticlesShaker> _shaker;
};

}  // namespace julienne
