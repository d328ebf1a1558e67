#pragma once

#include "engine/scene/Node.h"

namespace julienne {

/// The base of many of the game's components, keeping their own node at hand.
class BaseObject : public Component {
public:
    /// The component's node, as the rest of the game calls it.
    Node& CachedTransform() {
        if (!cachedTransform) cachedTransform = &GetNode();
        return *cachedTransform;
    }

protected:
    Ref<Node> cachedTransform;
};

}  // namespace julienne
