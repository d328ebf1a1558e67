#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "foundation/pool/AssetRefSpawner.h"

namespace julienne {

/// Holds asset references, spawns instances of random ones and tracks them until they are destroyed. Its callbacks
/// end with it, and it releases the loads it still holds when it goes.
class AssetRefObjectContainer : public Object {
public:
    using Completion = AssetRefSpawner::Completion;

    AssetRefObjectContainer() = default;
    explicit AssetRefObjectContainer(std::vector<AssetReference> references) : _references(std::move(references)) {}
    AssetRefObjectContainer(const AssetRefObjectContainer& other) : Object(other), _references(other._references) {}

    /// Spawns a random reference; nothing without references.
    void CreateAsset();
    void LoadAndSpawn(const AssetReference& reference, Completion completion) {
        _spawner.LoadAndSpawn(reference, std::move(completion));
    }
    void SpawnFromLoadedReference(const AssetReference& reference, Completion completion) {
        _spawner.SpawnFromLoadedReference(reference, std::move(completion));
    }
    void Remove(const AssetReference& reference, NotifyOnDestroy& notifier) { _spawner.Remove(reference, notifier); }
    /// Spawns like `LoadAndSpawn` and gives back, at once, a completion that does nothing.
    Completion LoadAndSpawn11111(const AssetReference& reference, Completion completion);

    const std::vector<AssetReference>& References() const { return _references; }
    const AssetRefSpawner& Spawner() const { return _spawner; }

private:
    std::vector<AssetReference> _references;
    AssetRefSpawner _spawner{*this};
};

}  // namespace julienne
