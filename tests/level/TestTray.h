#pragma once

#include <functional>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "level/tableware/TablewareContainer.h"
#include "support/PanAndBowlScene.h"

namespace julienne {

/// Builds on `root` a walled tray of container class `C`, `inner` wide and `height` high: its default and unload
/// anchors (the unload one on its +x rim), a food parent, a switched-off detection volume, and the spot where a giver's
/// rim goes to pour into it, `spotX` along x and 6 over the rim, turned over. `more` sets the rest of the container.
template <class C>
C& AddTestTray(Node& root, Vector3 inner, float height, float spotX, const std::function<void(C&)>& more = {}) {
    for (const WallLayout& wall : LayTray({}, inner, height, 0.5f)) {
        Node& node = root.AddChild("wall", wall.position);
        node.Add<BoxCollider>([&](BoxCollider& box) { box.SetSize(wall.size); });
    }
    Node& anchor = root.AddChild("default");
    Node& unload = root.AddChild("unload", {inner.x / 2, height, 0});
    Node& food = root.AddChild("food");
    Node& spot = root.AddChild("spot", {spotX, height + 6, 0}, {0, 0, -150});
    Node& volume = root.AddChild("volume", {0, height / 2, 0});
    volume.Add<BoxCollider>([&](BoxCollider& box) {
        box.SetSize({inner.x, height, inner.z});
        box.SetTrigger(true);
    });
    auto& trigger = volume.Add<TriggerHandler>();
    volume.SetActive(false);
    return root.Add<C>([&](C& c) {
        c.defaultTransform = &anchor;
        c.unloadTransform = &unload;
        c.objectParentTransform = &food;
        c.unloadContainerTransform = &spot;
        c.detectObjectsTriggerHandler = &trigger;
        if (more) more(c);
    });
}

}  // namespace julienne
