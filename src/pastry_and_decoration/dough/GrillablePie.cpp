/*
 * Passes the grill and overfried powers on to the mesh renderers found under the node. They are
 * collected in `OnStart`, so a power set earlier reaches no mesh; a renderer that has been
 * destroyed since is skipped.
 */
#include "pastry_and_decoration/dough/GrillablePie.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace julienne {

void GrillablePie::OnStart() {
    _renderers.clear();
    for (MeshRenderer* renderer : GetNode().GetAllInChildren<MeshRenderer>()) _renderers.emplace_back(renderer);
}

void GrillablePie::SetGrill(float power) {
    // Keeps the power; the base has no renderer of its own here.
    Grillable::SetGrill(power);
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (renderer) renderer->properties.SetFloat(GrillPowerId(), power);
    }
}

void GrillablePie::SetOverfried(float power) {
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (renderer) renderer->properties.SetFloat(OverfriedPowerId(), power);
    }
}

}  // namespace julienne
