/*
 * Loads assets, instantiates them and keeps both the load handles and the live instances by
 * reference, so that a load can be released after its last instance goes. Each instance gets a
 * notifier whose signal leads back to Remove. The pool callback implemented here as well records
 * what it delivers and replays it to late listeners.
 */
#include "foundation/pool/AssetRefSpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundation/pool/AssetRefPoolCallback.h"
#include "foundation/pool/NotifyOnDestroy.h"

namespace julienne {

AssetRefSpawner::~AssetRefSpawner() {
    for (const auto& [reference, handle] : _asyncOperationHandles) AsyncAssets::Release(handle);
}

void AssetRefSpawner::LoadAndSpawn(const AssetReference& reference, Completion completion) {
    AssetHandle handle = AsyncAssets::LoadAsync(reference);
    // A reference seen for the first time gets an empty handle here, hence the null test below.
    AssetHandle& stored = _asyncOperationHandles[reference];
    // A replaced handle would never be released.
    if (stored && stored->IsValid()) AsyncAssets::Release(stored);
    stored = handle;
    // The owner's death cancels this, and the spawner dies with its owner.
    handle->OnCompleted(_owner, [this, reference, completion = std::move(completion)] {
        SpawnFromLoadedReference(reference, completion);
    });
}

void AssetRefSpawner::SpawnFromLoadedReference(const AssetReference& reference, Completion completion) {
    AssetHandle instantiation = AsyncAssets::InstantiateAsync(reference);
    instantiation->OnCompleted(_owner, [this, reference, instantiation, completion = std::move(completion)] {
        Node* instance = instantiation->Result();
        // A failed instantiation is reported as null and leaves nothing to track.
        if (!instance) return Call(completion, nullptr);
        _spawnedAssets[reference].emplace_back(instance);
        NotifyOnDestroy& notifier = instance->Add<NotifyOnDestroy>();
        notifier.Destroyed.Add(
            _owner, [this](const AssetReference& destroyed, NotifyOnDestroy& which) { Remove(destroyed, which); });
        notifier.SetAssetRef(reference);
        Call(completion, instance);
    });
}

void AssetRefSpawner::Remove(const AssetReference& reference, NotifyOnDestroy& notifier) {
    Node& node = notifier.GetNode();
    // Comes before the lookups, so an instance that is not tracked is released as well.
    AsyncAssets::ReleaseInstance(node);
    const auto spawned = _spawnedAssets.find(reference);
    if (spawned == _spawnedAssets.end()) return;
    std::vector<Ref<Node>>& instances = spawned->second;
    // Compares handles, so the match does not depend on the stored reference still resolving to a
    // node.
    const auto place = std::ranges::find_if(
        instances, [&](const Ref<Node>& instance) { return instance.GetHandle() == node.GetHandle(); });
    if (place == instances.end()) return;
    instances.erase(place);
    // With two instances alive, destroying the first stops here and destroying the second goes on
    // to release the load.
    if (!instances.empty()) return;
    Log::Info("Removed all {}", reference.RuntimeKey());
    if (const auto handle = _asyncOperationHandles.find(reference); handle != _asyncOperationHandles.end()) {
        if (handle->second && handle->second->IsValid()) AsyncAssets::Release(handle->second);
        // Erased so that the destructor does not release the same handle again.
        _asyncOperationHandles.erase(handle);
    }
}

Subscription AssetRefPoolCallback::AddListener(Owner owner, Listener listener) {
    if (!listener) return {};
    Subscription subscription = _event.Add(owner, listener);
    // Walks a copy, since a listener may cause another delivery that grows the list. Nodes that
    // have died since are skipped, and the owner is tested each time because a listener may end
    // it.
    for (const Ref<Node>& node : std::vector<Ref<Node>>(_delivered)) {
        if (node && owner.IsAlive()) listener(node.Get());
    }
    // Failures are kept as one flag: after three of them a late listener gets a single null, after
    // the nodes.
    if (_deliveredNone && owner.IsAlive()) listener(nullptr);
    return subscription;
}

void AssetRefPoolCallback::Invoke(Node* node) {
    // Recorded before the event is raised, so a listener added from within another listener is
    // given this node too.
    if (node) {
        _delivered.emplace_back(node);
    } else {
        _deliveredNone = true;
    }
    _event.Raise(node);
}

}  // namespace julienne
