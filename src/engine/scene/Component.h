#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

namespace julienne {

class Collider;
class Component;
class CopyMap;
class Node;
struct Collision;

/// What the engine needs to know of a component class: how to make one, and which repeated hooks it overrides.
struct ComponentType {
    std::unique_ptr<Component> (*make)();
    bool hasFixedUpdate;
    bool hasUpdate;
    bool hasLateUpdate;
    /// Any of the trigger and collision hooks.
    bool hasContactHooks;

    template <class T>
    static const ComponentType& Of();
};

/// Behaviour attached to a `Node`, which owns it. Include "engine/scene/Node.h" to use the look-ups.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *_node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`: created, enabled and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Removes this component, not its node, at the end of the frame.
    void DestroyComponent();
    /// Whether this component or its node is waiting to be destroyed.
    bool IsDoomed() const;

    template <class T>
    T* Get() const;
    template <class T>
    T* GetInParent() const;
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;

    /// Runs the first step inside this call. The routine ends when the node is deactivated or the component destroyed;
    /// on an inactive node it does not start. Disposing the result stops it.
    Subscription StartRoutine(Routine routine);
    /// Stops the routine held in `slot` and starts this one there; `slot` is set before the first step.
    void RestartRoutine(Subscription& slot, Routine routine);
    void StopAllRoutines() { _routines.Clear(); }
    /// Whether its class overrides any trigger or collision hook, so that the physics can skip the others.
    bool HasContactHooks() const { return _type && _type->hasContactHooks; }

    // Hooks. A new tree gets all its OnAttach calls (parents first), then all OnCreate (children first, siblings and
    // components in order), then OnEnable. The first two also reach disabled components and inactive nodes.

    /// For making oneself findable before any creation hook runs. Must not call other components.
    virtual void OnAttach() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first OnEnable and before the first repeated hook; never inside the instantiating call.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// At the end of the frame, while the whole doomed subtree is still intact.
    virtual void OnDestroy() {}
    /// These two reach every created component, active or not.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// The node or one of its ancestors has a new parent. Not called on dormant nodes.
    virtual void OnHierarchyChanged() {}
    virtual void OnLayerChanged() {}
    virtual void OnMessage(std::string_view /*name*/) {}
    /// Physics hooks, after the fixed step that found the contact, on the components of the collider's node and of
    /// its body's node. They reach disabled components too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    /// Takes over the authored values of `source`, a component of the same class, during `Copy` and before any hook.
    /// Pass references through `map`. Classes that can be copied override it; this one reports an error.
    virtual void CopyFrom(const Component& source, const CopyMap& map);

private:
    friend class Node;
    friend class Scene;

    /// Calls OnEnable or OnDisable if one is due.
    void UpdateRunning();

    Node* _node = nullptr;
    const ComponentType* _type = nullptr;
    Subscriptions _routines;
    bool _enabled = true;
    bool _isAttached = false;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isScheduled = false;
    bool _isDoomed = false;
    bool _isDestroyed = false;
};

template <class T>
const ComponentType& ComponentType::Of() {
    // An inherited hook has the type of the base's; an override has another, or cannot be named from here.
    using Inherited = void (Component::*)();
    static constexpr ComponentType type{[] { return std::unique_ptr<Component>(new T()); },
                                        !requires {requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>;
}
, !requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; }
, !requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; }
, !requires {
    requires std::same_as<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> &&
        std::same_as<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)> &&
        std::same_as<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)> &&
        std::same_as<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)> &&
        std::same_as<decltype(&T::OnCollisionStay), void (Component::*)(const Collision&)> &&
        std::same_as<decltype(&T::OnCollisionExit), void (Component::*)(const Collision&)>;
}
};  // namespace julienne
return type;
}

}  // namespace julienne
