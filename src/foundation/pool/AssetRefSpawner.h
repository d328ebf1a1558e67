#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/AssetReference.h"

namespace julienne {

class NotifyOnDestroy;

/// The way asset-reference pools and containers make instances: load the reference's asset, instantiate it, and
/// track each instance until it is destroyed, when it is released; the last one of a reference releases its load.
/// It belongs to an owner, whose death ends every callback; the owner's end releases the loads it still holds.
class AssetRefSpawner {
public:
    /// Receives the new instance, or null when it could not be made.
    using Completion = std::function<void(Node*)>;

    explicit AssetRefSpawner(const Object& owner) : _owner(owner) {}
    AssetRefSpawner(const AssetRefSpawner&) = delete;
    ~AssetRefSpawner();

    /// Loads (releasing a load of the same reference that was held before), then spawns whatever the outcome.
    void LoadAndSpawn(const AssetReference& reference, Completion completion);
    void SpawnFromLoadedReference(const AssetReference& reference, Completion completion);
    /// An instance of `reference` is being destroyed.
    void Remove(const AssetReference& reference, NotifyOnDestroy& notifier);

    const std::map<AssetReference, std::vector<Ref<Node>>>& SpawnedAssets() const { return _spawnedAssets; }
    const std::map<AssetReference, AssetHandle>& AsyncOperationHandles() const { return _asyncOperationHandles; }

private:
    Owner _owner;
    std::map<AssetReference, std::vector<Ref<Node>>> _spawnedAssets;
    std::map<AssetReference, AssetHandle> _asyncOperationHandles;
};

}  // namespace julienne
