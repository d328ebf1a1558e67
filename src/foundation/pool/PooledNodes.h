#pragma once

#include <deque>
#include <string>

#include "engine/core/Object.h"

namespace julienne {

class Node;
class PoolSettings;

/// The stored nodes of a pool, oldest first, and the steps that every node pool takes on pop and push. A stored node
/// that someone destroyed is skipped, and a node is never stored twice.
class PooledNodes {
public:
    int Count() const;
    bool Contains(const Node& node) const;
    void Append(Node& node) { _objects.emplace_back(&node); }
    /// The oldest live node, taken out; null when none is left.
    Node* TakeFirst();
    /// Destroys every stored node and forgets them.
    void DestroyAll();

    /// Out of storage: under `parent` (null: a scene root) keeping its world pose, switched on, then told.
    static void PlaceOnPop(Node& node, Node* parent, const PoolSettings& settings);
    /// Into storage: told, then under the pool's node keeping its world pose, switched off.
    static void PlaceOnPush(Node& node, Node& poolNode, const PoolSettings& settings);
    /// Tells every component of the node that offers `IPoolable`.
    static void SendAfterPop(Node& node);
    static void SendBeforePush(Node& node);
    /// How log lines name a node.
    static std::string TextOf(const Node* node);

private:
    std::deque<Ref<Node>> _objects;
};

}  // namespace julienne
