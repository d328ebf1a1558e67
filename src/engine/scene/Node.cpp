/*
 * Builds, wakes, switches and searches the nodes of the scene tree. A node sits in the child list
 * of its parent, or of the hidden scene root when `_parent` is null. A dormant tree gathers
 * components without running their creation hooks; waking marks the whole subtree first and then
 * runs the hooks over lists collected before any of them starts. The effective active state is
 * cached in `_activeInHierarchy`, so a change of switch or parent has to pass through
 * `UpdateActive`. The typed look-ups of the header come down to one walk, `Search`.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace julienne {

Node& Node::CreateDormant(std::string name, Node* parent) {
    Node& node = *new Node(std::move(name));
    node.Link(parent);
    if (parent) {
        node._layer = parent->_layer;
        node._activeInHierarchy = parent->_activeInHierarchy;
    }
    return node;
}

Node& Node::Create(std::string name, Node* parent) {
    Node& node = CreateDormant(std::move(name), parent);
    // Under a dormant parent the node stays dormant, and the parent's `Wake` reaches it later.
    node._isAwake = !parent || parent->_isAwake;
    return node;
}

Node::~Node() {
    // Each is taken off its list first, so that a destructor never meets a half-dead sibling.
    while (!_children.empty()) {
        const std::unique_ptr<Node> child(_children.back());
        _children.pop_back();
    }
    while (!_components.empty()) {
        const std::unique_ptr<Component> component = std::move(_components.back());
        _components.pop_back();
    }
}

Node& Node::SceneRoot() { return Scene::Current().Root(); }

void Node::Link(Node* parent) {
    _parent = parent;
    // `Holder` reads `_parent`, so the parent has to be set before this line.
    Holder()._children.push_back(this);
}

void Node::Wake() {
    if (_isAwake || (_parent && !_parent->_isAwake)) return;
    MarkAwake();
    RunCreationHooks(SubtreeComponents(), SubtreeComponents(true));
}

void Node::MarkAwake() {
    _isAwake = true;
    for (Node* child : _children) child->MarkAwake();
}

// For a node A with a child B the order is: attach A, attach B, create B, create A, then
// `UpdateRunning` on A and B. A parent's `OnCreate` can thus rely on the components below it that
// were collected with it.
void Node::RunCreationHooks(const std::vector<Component*>& parentsFirst, const std::vector<Component*>& childrenFirst) {
    for (Component* component : parentsFirst) {
        // The flag is set before the hook, so a component that is reached again is not attached
        // twice.
        if (!std::exchange(component->_isAttached, true)) component->OnAttach();
    }
    for (Component* component : childrenFirst) {
        if (component->_isCreated) continue;
        component->OnCreate();
        component->_isCreated = true;
    }
    for (Component* component : parentsFirst) component->UpdateRunning();
}

Component& Node::Attach(const ComponentType& type) {
    Component& component = *_components.emplace_back(type.make());
    component._node = this;
    component._type = &type;
    return component;
}

void Node::WakeComponent(Component& component) {
    // On a dormant node nothing runs yet; `Wake` collects the component with the rest of the tree.
    if (_isAwake) RunCreationHooks({&component}, {&component});
}

void Node::Destroy() {
    // A repeated call ends here, so the node is handed to the scene only once.
    if (std::exchange(_isDoomed, true)) return;
    Scene::Current().DestroyLater(*this);
}

void Node::DestroyAfter(float seconds) {
    Timer::After(this, seconds, [this] { Destroy(); });
}

bool Node::IsDoomed() const { return _isDoomed || (_parent && _parent->IsDoomed()); }

void Node::MakePersistent() {
    SetParent(nullptr);
    _isPersistent = true;
}

Node& Node::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        Log::Error("\"{}\" cannot move to layer {}", _name, layer);
    } else if (std::exchange(_layer, layer) != layer && _isAwake) {
        for (Component* component : GetAll<Component>()) component->OnLayerChanged();
    }
    return *this;
}

// An unknown name arrives as -1, which the overload for numbers reports and ignores.
Node& Node::SetLayer(std::string_view name) { return SetLayer(Layers::Find(name)); }

Node& Node::SetLayerRecursively(int layer) {
    for (Node* child : _children) child->SetLayerRecursively(layer);
    return SetLayer(layer);
}

Node& Node::SetActive(bool active) {
    _activeSelf = active;
    UpdateActive();
    return *this;
}

void Node::UpdateActive() {
    // Nothing changes in effect when, for example, a node is switched on under an inactive parent:
    // the cached false still matches.
    if (_activeInHierarchy == (_activeSelf && (!_parent || _parent->_activeInHierarchy))) return;
    // All flags change before any hook runs.
    SpreadActive();
    for (Component* component : SubtreeComponents()) component->UpdateRunning();
}

void Node::SpreadActive() {
    // Reads the parent's cached flag, so parents must be updated before their children.
    _activeInHierarchy = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (!_activeInHierarchy) {
        for (const auto& component : _components) component->StopAllRoutines();
    }
    for (Node* child : _children) child->SpreadActive();
}

Node& Node::AddChild(std::string name, Vector3 localPosition, Vector3 localEulerAngles) {
    return Create(std::move(name), this).SetLocalPosition(localPosition).SetLocalEulerAngles(localEulerAngles);
}

bool Node::IsChildOf(const Node* ancestor) const {
    return this == ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int Node::SiblingIndex() const {
    const std::vector<Node*>& siblings = Holder()._children;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = Holder()._children;
    std::erase(siblings, this);
    // The index counts among the other siblings, as the node is already out of the list: moving A
    // to 2 in A, B, C leaves B, C and inserts at the end, giving B, C, A.
    siblings.insert(siblings.begin() + ClampInt(index, 0, static_cast<int>(siblings.size())), this);
}

Node* Node::Find(std::string_view name) const {
    for (Node* child : _children) {
        if (Node* found = child->_name == name ? child : child->Find(name)) return found;
    }
    return nullptr;
}

Node* Node::FindInScene(std::string_view name) {
    const std::vector<Node*>& roots = SceneRoot()._children;
    // The stack is filled in reverse so that the first root is popped first. Children go on top of
    // it, so a node's subtree is finished before its next sibling.
    std::vector<Node*> pending(roots.rbegin(), roots.rend());
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        // Skipping a node here drops its whole subtree, since its children are never pushed.
        if (!node->IsSearchable()) continue;
        if (node->_name == name) return node;
        pending.insert(pending.end(), node->_children.rbegin(), node->_children.rend());
    }
    return nullptr;
}

// Visits the node's own components before going up or down. The starting node's own active state
// is not tested, only that of the children entered from it.
template <class Visit>
bool Node::Search(Reach reach, Visit& visit) const {
    for (const auto& component : _components) {
        if (!component->_isDoomed && visit(component.get())) return true;
    }
    if (reach == Reach::Self) return false;
    if (reach == Reach::Ancestors) return _parent && _parent->Search(reach, visit);
    return std::ranges::any_of(_children, [&](const Node* child) {
        const bool isInReach =
            reach == Reach::Scene ? child->IsSearchable() : reach == Reach::Subtree || child->_activeSelf;
        return isInReach && child->Search(reach, visit);
    });
}

// `cast` yields a `T*` as `void*`, so callers must turn it back into that same `T*` and no other
// type.
void* Node::First(Reach reach, Caster cast) const {
    void* found = nullptr;
    auto visit = [&](Component* component) { return (found = cast(component)) != nullptr; };
    Search(reach, visit);
    return found;
}

std::vector<void*> Node::All(Reach reach, Caster cast) const {
    std::vector<void*> found;
    auto visit = [&](Component* component) {
        if (void* match = cast(component)) found.push_back(match);
        // Never stops the walk, so that each match is gathered.
        return false;
    };
    Search(reach, visit);
    return found;
}

std::vector<Component*> Node::SubtreeComponents(bool childrenFirst) const {
    std::vector<Component*> components;
    CollectComponents(components, childrenFirst);
    return components;
}

// Unlike `Search`, this leaves nothing out: doomed components and inactive nodes are included.
void Node::CollectComponents(std::vector<Component*>& components, bool childrenFirst) const {
    const auto addOwn = [&] {
        for (const auto& component : _components) components.push_back(component.get());
    };
    if (!childrenFirst) addOwn();
    for (const Node* child : _children) child->CollectComponents(components, childrenFirst);
    if (childrenFirst) addOwn();
}

void Node::SendMessage(std::string_view name) {
    for (Component* component : GetAll<Component>()) component->OnMessage(name);
}

}  // namespace julienne
