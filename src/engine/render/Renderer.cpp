/*
 * Keeps the enabled renderers in a registry sorted by ticket and turns a renderer's settings into
 * draw items. `OnEnable` and `OnDisable` add and remove the entry that `Active` reads.
 * `MakeTransientItem` builds on `MakeItem` and then overrides the shadow flags.
 */
#include "engine/render/Renderer.h"

#include <map>

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace julienne {
namespace {

struct RendererRegistry {
    std::uint64_t lastTicket = 0;
    std::map<std::uint64_t, const Renderer*> enabled;
};

}  // namespace

std::vector<const Renderer*> Renderer::Active() {
    std::vector<const Renderer*> active;
    for (const auto& [ticket, renderer] : Service<RendererRegistry>().enabled) active.push_back(renderer);
    return active;
}

Bounds Renderer::GetBounds() const { return {GetNode().Position(), {}}; }

void Renderer::OnEnable() {
    RendererRegistry& registry = Service<RendererRegistry>();
    // The ticket outlives `OnDisable`, so a renderer that is enabled again returns to its old
    // place: with 1, 2 and 3 enabled, switching 2 off and on gives 1, 2, 3 again. Zero means none
    // yet.
    if (_ticket == 0) _ticket = ++registry.lastTicket;
    registry.enabled[_ticket] = this;
}

void Renderer::OnDisable() { Service<RendererRegistry>().enabled.erase(_ticket); }

// `source` must be a `Renderer`, as the cast is unchecked. The ticket is not copied, since two
// renderers with one ticket would replace each other in the registry.
void Renderer::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const Renderer&>(source);
    material = other.material;
    properties = other.properties;
    castShadows = other.castShadows;
    receiveShadows = other.receiveShadows;
    sortingOrder = other.sortingOrder;
}

DrawItem Renderer::MakeItem(MeshPtr mesh, const Matrix4& toWorld, const MaterialPtr& fallback) const {
    DrawItem item;
    // Must come before the move below, which empties `mesh`.
    item.bounds = mesh ? mesh->GetBounds().Transformed(toWorld) : Bounds{toWorld.Translation(), {}};
    item.mesh = std::move(mesh);
    item.material = material ? material : fallback;
    item.overrides = properties;
    item.toWorld = toWorld;
    item.sortingOrder = sortingOrder;
    item.castShadows = castShadows;
    item.receiveShadows = receiveShadows;
    return item;
}

DrawItem Renderer::MakeTransientItem(Mesh mesh, const MaterialPtr& fallback) const {
    DrawItem item = MakeItem(Share(std::move(mesh)), {}, fallback);
    item.castShadows = false;
    item.receiveShadows = false;
    item.transient = true;
    return item;
}

}  // namespace julienne
