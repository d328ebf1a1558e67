#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Application.h"
#include "engine/scene/Node.h"

namespace julienne {

/// The registry behind `SingletonComponent<T>`: one registered instance of `T`, the number of live ones, and the
/// persistent root under which instances made on demand are kept. The state lives for one run of the engine.
template <class T>
class SingletonLocator {
public:
    static constexpr const char* autocreateRooName = "AutoSingletons";

    /// The registered instance while it lives. Otherwise, with `autoCreate`, a new one on its own node under the
    /// persistent root, unless every instance has been destroyed before or the game is being torn down; it is
    /// registered only when no other instance lives. Null when there is none.
    static T* GetSingleton(bool autoCreate) {
        State& state = Get();
        if (T* instance = state.instanceT.Get()) return instance;
        T* created = nullptr;
        // Making nodes while the scene is being torn down would leave them to dangle; quitting reads as none.
        if (autoCreate && !state.destroySingletonCalled && Application::Current().isPlaying) {
            const std::string name = TypeName<T>();
            Node& node = Node::Create(name);
            created = &node.Add<T>();
            node.SetParent(&AutocreateRoot(), true);
            Log::Warning("Create singleton : {}", name);
        }
        state.instanceT = created;
        return created;
    }

    /// The root that every singleton made on demand shares, found by name and kept across scene loads.
    static Node& AutocreateRoot() {
        State& state = Get();
        if (Node* root = state.autoCreateRoot.Get()) return *root;
        Node* root = Node::FindInScene(autocreateRooName);
        if (!root) {
            root = &Node::Create(autocreateRooName);
            root->MakePersistent();
        }
        state.autoCreateRoot = root;
        return *root;
    }

    static void InternalAwake(T& instance) {
        State& state = Get();
        if (++state.globalInstanceCount > 1) {
            Log::Warning("More than one awake of SingletonComponent {}", TypeName<T>());
            return;
        }
        state.instanceT = &instance;
    }

    static void InternalDestroy() {
        State& state = Get();
        if (state.globalInstanceCount <= 0) {
            Log::Warning("More than one destroy of SingletonComponent {}", TypeName<T>());
            return;
        }
        if (--state.globalInstanceCount == 0) {
            state.destroySingletonCalled = true;
            state.instanceT = nullptr;
        }
    }

    /// Live instances whose creation hooks ran.
    static int GlobalInstanceCount() { return Get().globalInstanceCount; }
    static bool DestroySingletonCalled() { return Get().destroySingletonCalled; }

private:
    struct State {
        Ref<T> instanceT;
        int globalInstanceCount = 0;
        /// Once every instance has gone, none is made on demand again in this run.
        bool destroySingletonCalled = false;
        Ref<Node> autoCreateRoot;
    };

    static State& Get() { return Service<State>(); }
};

}  // namespace julienne
