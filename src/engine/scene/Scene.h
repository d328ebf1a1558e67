#pragma once

#include <string>
#include <vector>

#include "engine/reactive/Event.h"
#include "engine/scene/Node.h"

namespace julienne {

/// Owns every node, runs their repeated hooks, and replaces them when another scene is loaded. A scene is a registered
/// `Template` of the scene's name.
class Scene {
public:
    static Scene& Current();
    Scene();
    ~Scene();

    /// At the end of the next frame destroys every root that is not persistent, and instantiates the named scene.
    void Load(std::string name);
    /// 0 when a load is asked for, rising to 1 when it is done.
    float LoadProgress() const;
    const std::string& Name() const { return _name; }
    /// Raised after a scene's creation hooks.
    Event<> onLoaded;

    /// Dormant roots included.
    const std::vector<Node*>& Roots() const { return _root->Children(); }

    // For the engine's loop.
    void LoadNow(const std::string& name);
    void RunFixedUpdates() { Run(_fixedUpdates, &Component::OnFixedUpdate); }
    void RunUpdates() { Run(_updates, &Component::OnUpdate); }
    void RunLateUpdates() { Run(_lateUpdates, &Component::OnLateUpdate); }
    /// Destroys what is doomed and goes on with a load.
    void EndFrame();
    void SendPause(bool paused);
    void SendQuit();
    void DestroyEverything();

private:
    friend class Component;
    friend class Node;
    using Components = std::vector<Ref<Component>>;

    Node& Root() { return *_root; }
    void ScheduleStart(Component& component) { _starts.emplace_back(&component); }
    void DestroyLater(Node& node) { _doomedNodes.emplace_back(&node); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(&component); }

    void RunStarts();
    void Run(Components& components, void (Component::*hook)());
    void DestroyDoomed();
    /// Runs the last hooks of those that have not had them, and says whether there were any.
    static bool RunDestructionHooks(const std::vector<Component*>& components);
    void Delete(Node& node);
    void Delete(Component& component);
    static void ExpireSubtree(Node& node);

    std::unique_ptr<Node> _root;
    std::string _name;
    std::string _loading;
    int _framesUntilLoad = 0;
    Components _starts, _fixedUpdates, _updates, _lateUpdates, _doomedComponents;
    std::vector<Ref<Node>> _doomedNodes;
};

}  // namespace julienne
