/*
 * Drives a scene through its frames and its replacement by another. Scheduled components wait in
 * _starts, RunStarts sorts them into the update lists, and Run calls one hook on a list. Whatever
 * is to be destroyed gathers in the doomed lists until DestroyDoomed, which keeps deletion out of
 * the loops that call update hooks. The lists hold Ref handles, which read as null once their
 * target has expired, so stale entries can be erased.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"

namespace julienne {

namespace {

/// The frame that asks for a load and one more, so that a loading screen can show it under way.
constexpr int kLoadFrames = 2;

}  // namespace

Scene& Scene::Current() { return Service<Scene>(); }

Scene::Scene() : _root(new Node("Scene")) {}

Scene::~Scene() = default;

void Scene::Load(std::string name) {
    _loading = std::move(name);
    _framesUntilLoad = kLoadFrames;
}

// With kLoadFrames at 2 this gives 0 after Load, 0.5 after one EndFrame and 1 after the second. It
// is also 1 when no load is pending.
float Scene::LoadProgress() const { return 1.0f - static_cast<float>(_framesUntilLoad) / kLoadFrames; }

void Scene::LoadNow(const std::string& name) {
    for (Node* root : Roots()) {
        if (!root->_isPersistent) root->Destroy();
    }
    DestroyDoomed();
    // Set between the two scenes, so the old one's OnDestroy hooks still see the old name and the
    // new one's creation hooks see the new.
    _name = name;
    Time::MarkSceneLoad();
    // An unknown name is only logged: the persistent roots stay and onLoaded is raised all the
    // same.
    Instantiate(Template::Named(name));
    onLoaded.Raise();
}

void Scene::RunStarts() {
    // Start hooks may schedule more.
    for (size_t i = 0; i < _starts.size(); ++i) {
        Component* component = _starts[i];
        if (!component) continue;
        if (!component->_isRunning) {
            component->_isScheduled = false;
            continue;
        }
        if (component->_type->hasFixedUpdate) _fixedUpdates.emplace_back(component);
        if (component->_type->hasUpdate) _updates.emplace_back(component);
        if (component->_type->hasLateUpdate) _lateUpdates.emplace_back(component);
        component->OnStart();
    }
    _starts.clear();
}

void Scene::Run(Components& components, void (Component::*hook)()) {
    // Starts come first, so OnStart precedes a component's first repeated hook. One scheduled by a
    // hook below waits for the next Run, so the list does not grow while it is walked.
    RunStarts();
    std::erase(components, nullptr);
    for (const Ref<Component>& component : components) {
        if (component->_isRunning) (component.Get()->*hook)();
    }
}

void Scene::EndFrame() {
    DestroyDoomed();
    // The exchange empties _loading before LoadNow runs, so a Load called by the new scene's hooks
    // keeps its name and its own count.
    if (_framesUntilLoad > 0 && --_framesUntilLoad == 0) LoadNow(std::exchange(_loading, {}));
}

void Scene::SendPause(bool paused) {
    for (Component* component : _root->SubtreeComponents()) {
        if (component->_isCreated) component->OnPause(paused);
    }
}

void Scene::SendQuit() {
    for (Component* component : _root->SubtreeComponents()) {
        if (component->_isCreated) component->OnQuit();
    }
}

void Scene::DestroyEverything() {
    // OnDestroy hooks may create new roots, so this repeats until none is left. Persistent roots
    // go too.
    while (!Roots().empty()) {
        for (Node* root : Roots()) root->Destroy();
        DestroyDoomed();
    }
}

void Scene::DestroyDoomed() {
    // Hooks may doom, add or move more, so they run until nothing is left to tell; only then is anything deleted.
    for (bool told = true; told;) {
        told = false;
        for (size_t i = 0; i < _doomedComponents.size(); ++i) told |= RunDestructionHooks({_doomedComponents[i].Get()});
        for (size_t i = 0; i < _doomedNodes.size(); ++i)
            told |= RunDestructionHooks(_doomedNodes[i]->SubtreeComponents());
    }
    const Components components = std::exchange(_doomedComponents, {});
    const std::vector<Ref<Node>> nodes = std::exchange(_doomedNodes, {});
    // Components go before nodes, because Delete reaches the sibling list through the component's
    // node.
    for (const Ref<Component>& component : components) Delete(*component);
    for (const Ref<Node>& node : nodes) {
        // The handle is null when an ancestor deleted earlier in this loop took the node with it.
        if (node) Delete(*node);
    }
    // Destructors may have doomed what was deleted with them.
    std::erase(_doomedComponents, nullptr);
    std::erase(_doomedNodes, nullptr);
}

bool Scene::RunDestructionHooks(const std::vector<Component*>& components) {
    std::vector<Component*> untold;
    for (Component* component : components) {
        if (component->_isCreated && !std::exchange(component->_isDestroyed, true)) untold.push_back(component);
    }
    // All are marked and updated before the first OnDestroy, so no hook meets a neighbour that is
    // still to be marked.
    for (Component* component : untold) component->UpdateRunning();
    for (Component* component : untold) component->OnDestroy();
    return !untold.empty();
}

void Scene::Delete(Component& component) {
    component.Expire();
    auto& siblings = component._node->_components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Held until the function returns, so the destructor runs after the sibling list has let go of
    // the component.
    const std::unique_ptr<Component> owned = std::move(*place);
    siblings.erase(place);
}

void Scene::Delete(Node& node) {
    ExpireSubtree(node);
    std::erase(node.Holder()._children, &node);
    const std::unique_ptr<Node> owned(&node);
}

void Scene::ExpireSubtree(Node& node) {
    node.Expire();
    for (const auto& component : node._components) component->Expire();
    for (Node* child : node._children) ExpireSubtree(*child);
}

}  // namespace julienne
