/*
 * Picks the lighting for a camera from the lights that are enabled at that moment. Lights enter
 * and leave a shared registry through OnEnable and OnDisable, and For searches it anew for each
 * call. Without a suitable light, the defaults of Lighting apply.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace julienne {
namespace {

struct LightRegistry {
    /// In the order in which they were enabled; the newest rules.
    std::vector<const Light*> enabled;
    bool shadowsAllowed = true;
};

}  // namespace

Lighting Light::For(const Node& cameraNode) {
    LightRegistry& registry = Service<LightRegistry>();
    Lighting lighting;
    const auto own =
        std::ranges::find_if(registry.enabled, [&](const Light* light) { return &light->GetNode() == &cameraNode; });
    if (own != registry.enabled.end()) {
        lighting = (*own)->lighting;
    } else {
        // Newest first, so disabling a light brings back the one before it. Lights on other
        // cameras' nodes are passed over, as they serve those cameras alone.
        for (auto at = registry.enabled.rbegin(); at != registry.enabled.rend(); ++at) {
            if ((*at)->GetNode().Get<Camera>()) continue;
            lighting = (*at)->lighting;
            break;
        }
    }
    // Can only switch shadows off: a light without shadows stays so when they are allowed.
    lighting.shadows &= registry.shadowsAllowed;
    return lighting;
}

void Light::AllowShadows(bool allowed) { Service<LightRegistry>().shadowsAllowed = allowed; }

void Light::OnEnable() { Service<LightRegistry>().enabled.push_back(this); }

void Light::OnDisable() { std::erase(Service<LightRegistry>().enabled, this); }

}  // namespace julienne
