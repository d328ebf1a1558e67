#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace julienne {

/// A named function that builds an object tree on a dormant root and wires its fields. A cheap value; it may be empty.
/// Settings files and other templates can name a registered one by key.
class Template {
public:
    using Build = std::function<void(Node& root)>;

    Template() = default;
    Template(std::string name, Build build);

    /// Makes a template known by its name for this run.
    static Template Register(std::string name, Build build);
    /// Stands for the template registered under `name`, which is looked up only when it is used. No name, no template.
    static Template Named(std::string name);
    /// The names of every registered template, in order.
    static std::vector<std::string> Names();

    const std::string& Name() const { return _name; }
    /// False when it is empty, or when nothing is registered under its name.
    explicit operator bool() const { return FindBuild() != nullptr; }
    bool operator==(const Template& other) const { return _name == other._name; }

    /// Builds the tree and leaves it dormant, to be adjusted and then woken. Reports a missing template and gives null.
    Node* BuildDormant(Node* parent = nullptr) const;
    /// A dormant tree, built once a run for each name, for reading authored values without making an instance.
    const Node* Prototype() const;
    template <class T>
    const T* Peek() const {
        const Node* prototype = Prototype();
        return prototype ? prototype->Get<T>() : nullptr;
    }

private:
    const Build* FindBuild() const;

    std::string _name;
    std::shared_ptr<const Build> _build;
};

/// Builds a template under `parent`, with its authored local pose, and runs its creation hooks. Inside another
/// template the hooks wait for the outer one. Null, and an error in the log, when the template is missing.
Node* Instantiate(const Template& source, Node* parent = nullptr);
/// The same at a world pose.
Node* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Node* parent = nullptr);

/// The same, giving the `T` on the new root.
template <class T>
T* Instantiate(const Template& source, Node* parent = nullptr) {
    Node* root = Instantiate(source, parent);
    return root ? root->Get<T>() : nullptr;
}
template <class T>
T* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Node* parent = nullptr) {
    Node* root = Instantiate(source, position, rotation, parent);
    return root ? root->Get<T>() : nullptr;
}

}  // namespace julienne
