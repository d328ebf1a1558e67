#pragma once

#include "engine/scene/Template.h"

namespace julienne {

/// Makes a node from a template, through the template's pool or directly.
class ObjectCreator {
public:
    ObjectCreator() = delete;

    /// With `shouldUsePool` it pops from the pool named after the template and moves the node under `anchor`
    /// keeping its world pose; else it instantiates under `anchor`. `shouldReset` then zeroes the local position,
    /// makes the local scale one and the world rotation the identity.
    static Node* CreateObject(const Template& source, Node* anchor, bool shouldUsePool, bool shouldReset);
    template <class T>
    static T* CreateObject(const Template& source, Node* anchor, bool shouldUsePool, bool shouldReset) {
        Node* node = CreateObject(source, anchor, shouldUsePool, shouldReset);
        return node ? node->Get<T>() : nullptr;
    }
};

}  // namespace julienne
