#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace julienne {

/// A debugging aid: collects the scene's nodes that carry a component of the class named `scriptName`. Classes are
/// found by the names under which they were registered with `RegisterType`.
class ScriptFinder final : public Component {
public:
    using Finder = std::function<std::vector<Node*>()>;

    template <class T>
    static void RegisterType(std::string name = TypeName<T>()) {
        AddFinder(std::move(name), [] {
            std::vector<Node*> nodes;
            for (T* component : Node::FindAllInScene<T>()) nodes.push_back(&component->GetNode());
            return nodes;
        });
    }

    /// Keeps the first node found for the class; a repeated search adds nothing for a class already found.
    void FindScrips();
    void Clear() { _objectsDict.clear(); }
    const std::map<std::string, Ref<Node>>& ObjectsDict() const { return _objectsDict; }

    std::string scriptName;

private:
    static void AddFinder(std::string name, Finder finder);

    std::map<std::string, Ref<Node>> _objectsDict;
};

}  // namespace julienne
