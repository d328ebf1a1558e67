/*
 * Supplies the shaker to the shared container logic, and on each start hands it an anchor made for
 * the dish, whose position is returned to the caller.
 */
#include "pastry_and_decoration/decoration/FoodDecorationWithParticles.h"

#include "engine/scene/Node.h"
#include "pastry_and_decoration/decoration/ParticlesShaker.h"

namespace julienne {

BaseFoodDecorationContainer* FoodDecorationWithParticles::CreateContainer() {
    _shaker = Instantiate<ParticlesShaker>(shakerTemplate, &GetNode());
    return _shaker.Get();
}

Vector3 FoodDecorationWithParticles::PrepareForDecorationStart(TablewareContainer& dishContainer) {
    Node& anchor = MakeAnchor(dishContainer);
    if (_shaker) _shaker->Initialize(&GetNode(), &anchor);
    return anchor.Position();
}

void FoodDecorationWithParticles::StopDecoration(Callback onFinish) {
    // The base stop takes onFinish, so ClearParticles cannot rely on that callback still being
    // held here.
    BaseFoodDecorationWithContainer::StopDecoration(std::move(onFinish));
    if (_shaker) _shaker->ClearParticles();
}

}  // namespace julienne
