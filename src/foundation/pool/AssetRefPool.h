#pragma once

#include <string>
#include <vector>

#include "engine/scene/AssetReference.h"
#include "engine/scene/Component.h"
#include "foundation/pool/AssetRefPoolCallback.h"
#include "foundation/pool/AssetRefSpawner.h"
#include "foundation/pool/IPoolable.h"
#include "foundation/pool/NodePool.h"

namespace julienne {

/// A pool of nodes made asynchronously from asset references, on the pool manager's node. It follows the rules of
/// `TemplatePool`, but its new nodes arrive on later frames, so `Pop` hands back a callback that delivers the node.
class AssetRefPool : public NodePool {
public:
    using Completion = AssetRefSpawner::Completion;

    void Initialize(std::string ident, PoolSettings settings, std::vector<AssetReference> references);

    /// Delivers a stored node inside this call, or a new one later when `AutoCreate` allows; never, when neither.
    AssetRefPoolCallbackPtr Pop(Node* parent);
    /// Makes a node from a random reference and hands it, switched off under the pool, to `completion`. Without
    /// references nothing is made and `completion` is not called.
    void Create(Completion completion);

    void LoadAndSpawn(const AssetReference& reference, Completion completion) {
        _spawner.LoadAndSpawn(reference, std::move(completion));
    }
    void SpawnFromLoadedReference(const AssetReference& reference, Completion completion) {
        _spawner.SpawnFromLoadedReference(reference, std::move(completion));
    }
    void Remove(const AssetReference& reference, NotifyOnDestroy& notifier) { _spawner.Remove(reference, notifier); }
    const AssetRefSpawner& Spawner() const { return _spawner; }

    const std::vector<AssetReference>& References() const { return _references; }
    void SetReferences(std::vector<AssetReference> references) { _references = std::move(references); }

protected:
    /// Starts one creation that stores its node when it arrives.
    bool CreateStored() override;
    /// The new nodes arrive later: as many creations start as the minimum lacks now.
    void FillToMinimum() override;

private:
    std::vector<AssetReference> _references;
    AssetRefSpawner _spawner{*this};
};

/// The marker on every node of an asset-reference pool.
class AssetRefPoolableObject final : public Component,
                                     public IConcretePoolableComponent<AssetRefPool>,
                                     public IPoolableComponent,
                                     public IPoolable {
public:
    void Initialize(AssetRefPool& pool) override { _cachedPool = &pool; }
    void ReturnToPool() override {
        if (AssetRefPool* pool = _cachedPool.Get()) pool->Push(&GetNode());
    }
    void OnBeforePush() override {}
    void OnAfterPop() override {}
    AssetRefPool* Pool() const { return _cachedPool.Get(); }

private:
    Ref<AssetRefPool> _cachedPool;
};

}  // namespace julienne
