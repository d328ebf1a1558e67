#include "foundation/pool/PooledNodes.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "foundation/pool/IPoolable.h"
#include "foundation/pool/PoolSettings.h"

namespace julienne {

int PooledNodes::Count() const {
    return static_cast<int>(std::ranges::count_if(_objects, [](const Ref<Node>& node) { return node.Get(); }));
}

bool PooledNodes::Contains(const Node& node) const {
    return std::ranges::any_of(_objects, [&](const Ref<Node>& stored) { return stored.Get() == &node; });
}

Node* PooledNodes::TakeFirst() {
    while (!_objects.empty()) {
        Node* node = _objects.front().Get();
        _objects.pop_front();
        if (node) return node;
    }
    return nullptr;
}

void PooledNodes::DestroyAll() {
    for (const Ref<Node>& node : std::exchange(_objects, {})) {
        if (node) node->Destroy();
    }
}

void PooledNodes::PlaceOnPop(Node& node, Node* parent, const PoolSettings& settings) {
    node.SetParent(parent, true);
    if (settings.AutoEnableDisable()) node.SetActive(true);
    SendAfterPop(node);
}

void PooledNodes::PlaceOnPush(Node& node, Node& poolNode, const PoolSettings& settings) {
    SendBeforePush(node);
    node.SetParent(&poolNode, true);
    if (settings.AutoEnableDisable()) node.SetActive(false);
}

void PooledNodes::SendAfterPop(Node& node) {
    const Ref<Node> alive(&node);
    for (IPoolable* poolable : node.GetAll<IPoolable>()) {
        if (alive) poolable->OnAfterPop();
    }
}

void PooledNodes::SendBeforePush(Node& node) {
    const Ref<Node> alive(&node);
    for (IPoolable* poolable : node.GetAll<IPoolable>()) {
        if (alive) poolable->OnBeforePush();
    }
}

std::string PooledNodes::TextOf(const Node* node) { return node ? node->Name() : "null"; }

}  // namespace julienne
