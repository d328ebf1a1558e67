#pragma once

#include <string>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/scene/Component.h"

namespace julienne {

/// An object of the scene: a name, a pose, children and components. The scene owns it; hold it through a `Ref`.
///
/// A node is dormant while a template builds it: no hook runs until the finished tree wakes. Children and components
/// added to an awake node wake at once.
class Node final : public Object {
public:
    /// A new, awake node.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// A new node that stays dormant, with all that is added to it, until `Wake`.
    static Node& CreateDormant(std::string name, Node* parent = nullptr);
    Node(const Node&) = delete;
    ~Node() override;

    /// Runs the creation hooks of a dormant tree. Under a dormant parent it waits for that one to wake.
    void Wake();
    bool IsAwake() const { return _isAwake; }
    /// Destroys the subtree at the end of the frame. Until then it works as before, but scene searches skip it.
    void Destroy();
    void DestroyAfter(float seconds);
    bool IsDoomed() const;
    /// Makes this a root that survives scene loads.
    void MakePersistent();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// A new child starts on its parent's layer.
    int Layer() const { return _layer; }
    Node& SetLayer(int layer);
    Node& SetLayer(std::string_view name);
    Node& SetLayerRecursively(int layer);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    Node& SetActive(bool active);

    // Hierarchy
    Node* Parent() const { return _parent; }
    /// A live list: copy it before a loop that adds or re-parents children.
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& AddChild(std::string name, Vector3 localPosition = {}, Vector3 localEulerAngles = {});
    /// Makes this the parent's last child, or a root. A parent inside its own subtree is refused. Axes that either
    /// parent has scaled to zero count as unscaled, so no pose is lost or becomes NaN.
    void SetParent(Node* parent, bool keepWorldPose = true);
    /// True for the node itself too.
    bool IsChildOf(const Node* ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the range of the siblings.
    void SetSiblingIndex(int index);
    /// The first descendant of that name, depth first.
    Node* Find(std::string_view name) const;

    // Pose. Angles are degrees.
    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    Vector3 LocalScale() const { return _localScale; }
    Node& SetLocalPosition(Vector3 position);
    Node& SetLocalRotation(Quaternion rotation);
    Node& SetLocalEulerAngles(Vector3 degrees) { return SetLocalRotation(Quaternion::Euler(degrees)); }
    Node& SetLocalScale(Vector3 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale({scale, scale, scale}); }

    Vector3 Position() const { return LocalToWorld().Translation(); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// Approximate when a turned node lies under an unevenly scaled one.
    Vector3 WorldScale() const;
    Node& SetPosition(Vector3 position);
    Node& SetRotation(Quaternion rotation);
    Node& SetEulerAngles(Vector3 degrees) { return SetRotation(Quaternion::Euler(degrees)); }
    Node& SetPose(Vector3 position, Quaternion rotation) { return SetPosition(position).SetRotation(rotation); }
    Node& LookAt(Vector3 worldPoint, Vector3 up = Vector3::Up());

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    const Matrix4& LocalToWorld() const {
        if (_isWorldStale) UpdateWorld();
        return _localToWorld;
    }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Directions are turned but not scaled.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }
    /// Differs from the last value read whenever the node or an ancestor has been moved, turned or scaled since.
    std::uint32_t PoseVersion() const {
        if (_isWorldStale) UpdateWorld();
        return _poseVersion;
    }

    // Components. `T` in a look-up is a class, a base class or an interface; components that have been destroyed
    // singly are skipped at once.
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    /// `configure` sets the component's fields before any of its hooks runs.
    template <class T, class Configure>
    T& Add(Configure configure) {
        T& component = static_cast<T&>(Attach(ComponentType::Of<T>()));
        configure(component);
        WakeComponent(component);
        return component;
    }
    template <class T>
    T* Get() const {
        return static_cast<T*>(First(Reach::Self, &Cast<T>));
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        return Typed<T>(All(Reach::Self, &Cast<T>));
    }
    /// On this node, else on the nearest ancestor that has one.
    template <class T>
    T* GetInParent() const {
        return static_cast<T*>(First(Reach::Ancestors, &Cast<T>));
    }
    /// On this node and then depth first. Without `includeInactive`, switched-off descendants are left out.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        return static_cast<T*>(First(includeInactive ? Reach::Subtree : Reach::ActiveSubtree, &Cast<T>));
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        return Typed<T>(All(includeInactive ? Reach::Subtree : Reach::ActiveSubtree, &Cast<T>));
    }
    /// Among the scene's awake, active nodes that are not doomed.
    template <class T>
    static T* FindInScene() {
        return static_cast<T*>(SceneRoot().First(Reach::Scene, &Cast<T>));
    }
    template <class T>
    static std::vector<T*> FindAllInScene() {
        return Typed<T>(SceneRoot().All(Reach::Scene, &Cast<T>));
    }
    /// The first awake, active node of that name that is not doomed.
    static Node* FindInScene(std::string_view name);

    /// Calls `OnMessage` on each of this node's components.
    void SendMessage(std::string_view name);

private:
    friend class Scene;
    friend Node& Copy(const Node& source, Node* parent, bool keepWorldPose);

    enum class Reach { Self, Ancestors, Subtree, ActiveSubtree, Scene };
    using Caster = void* (*)(Component*);

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static std::vector<T*> Typed(const std::vector<void*>& found) {
        std::vector<T*> typed(found.size());
        for (size_t i = 0; i < found.size(); ++i) typed[i] = static_cast<T*>(found[i]);
        return typed;
    }

    explicit Node(std::string name) : _name(std::move(name)) {}

    /// The hidden node that holds the scene's roots.
    static Node& SceneRoot();
    Node& Holder() const { return _parent ? *_parent : SceneRoot(); }
    void Link(Node* parent);

    void* First(Reach reach, Caster cast) const;
    std::vector<void*> All(Reach reach, Caster cast) const;
    /// Stops as soon as `visit` returns true, and says whether it did.
    template <class Visit>
    bool Search(Reach reach, Visit& visit) const;
    /// Every component of the subtree, parents first or children first.
    std::vector<Component*> SubtreeComponents(bool childrenFirst = false) const;
    void CollectComponents(std::vector<Component*>& components, bool childrenFirst) const;
    bool IsSearchable() const { return _isAwake && _activeSelf && !_isDoomed; }

    Component& Attach(const ComponentType& type);
    void WakeComponent(Component& component);
    static void RunCreationHooks(const std::vector<Component*>& parentsFirst,
                                 const std::vector<Component*>& childrenFirst);
    void MarkAwake();
    void UpdateActive();
    void SpreadActive();
    Node& CopyStructure(Node* parent, CopyMap& map) const;

    void MarkWorldStale();
    void UpdateWorld() const;

    std::string _name;
    Node* _parent = nullptr;
    /// Owned: they are deleted with this node.
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    mutable Matrix4 _localToWorld;
    mutable Quaternion _worldRotation;
    mutable std::uint32_t _poseVersion = 0;
    /// When set, it is set on all descendants too.
    mutable bool _isWorldStale = true;

    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _isAwake = false;
    bool _isDoomed = false;
    bool _isPersistent = false;
};

template <class T>
T* Component::Get() const {
    return _node->Get<T>();
}

template <class T>
T* Component::GetInParent() const {
    return _node->GetInParent<T>();
}

template <class T>
T* Component::GetInChildren(bool includeInactive) const {
    return _node->GetInChildren<T>(includeInactive);
}

}  // namespace julienne
