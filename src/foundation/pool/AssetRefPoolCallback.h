#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/Event.h"

namespace julienne {

class Node;

/// Delivers the nodes that an asset-reference pool pops. A node may arrive before anyone listens (when it came from
/// storage, inside `Pop`): a listener added later is given every node delivered so far, inside `AddListener`.
/// A failed creation delivers null.
class AssetRefPoolCallback {
public:
    using Listener = std::function<void(Node*)>;

    Subscription AddListener(Owner owner, Listener listener);
    void RemoveAllListeners() { _event.RemoveAll(); }
    void Invoke(Node* node);

private:
    Event<Node*> _event;
    std::vector<Ref<Node>> _delivered;
    bool _deliveredNone = false;
};

using AssetRefPoolCallbackPtr = std::shared_ptr<AssetRefPoolCallback>;

}  // namespace julienne
