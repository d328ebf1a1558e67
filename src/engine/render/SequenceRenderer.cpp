/*
 * Keeps the enabled sequence renderers in ticket order for `Active`. Tickets are stored in the
 * registry by address and last from `OnEnable` to `OnDisable`, so one that is enabled again goes
 * to the end: of 1 and 2, switching 1 off and on leaves 2, 3.
 */
#include "engine/render/SequenceRenderer.h"

#include <map>

#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace julienne {
namespace {

struct SequenceRegistry {
    std::uint64_t lastTicket = 0;
    std::map<const SequenceRenderer*, std::uint64_t> tickets;
    std::map<std::uint64_t, SequenceRenderer*> enabled;
};

}  // namespace

bool SequenceRenderer::IsSeenBy(const Camera& camera) const { return camera.Sees(GetNode().Layer()); }

std::vector<SequenceRenderer*> SequenceRenderer::Active() {
    std::vector<SequenceRenderer*> active;
    for (const auto& [ticket, renderer] : Service<SequenceRegistry>().enabled) active.push_back(renderer);
    return active;
}

void SequenceRenderer::OnEnable() {
    SequenceRegistry& registry = Service<SequenceRegistry>();
    // A new entry starts at zero, which marks it as having no ticket; a repeated call finds the
    // old ticket and changes nothing.
    std::uint64_t& ticket = registry.tickets[this];
    if (ticket == 0) ticket = ++registry.lastTicket;
    registry.enabled[ticket] = this;
}

void SequenceRenderer::OnDisable() {
    SequenceRegistry& registry = Service<SequenceRegistry>();
    const auto found = registry.tickets.find(this);
    if (found == registry.tickets.end()) return;
    // Needs the ticket from `found`, so it comes before that entry is erased.
    registry.enabled.erase(found->second);
    // The address may be reused by a later component.
    registry.tickets.erase(found);
}

}  // namespace julienne
