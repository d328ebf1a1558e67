#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/scene/Template.h"

namespace julienne {

class Node;

/// Names a template that is loaded and instantiated asynchronously, as content that is fetched on demand would be.
/// Work started in a frame completes on a later frame, never inside the call that starts it.
struct AssetReference {
    Template asset;

    /// The key by which the asset is known; empty for no asset.
    const std::string& RuntimeKey() const { return asset.Name(); }
    bool operator==(const AssetReference& other) const { return asset == other.asset; }
    bool operator<(const AssetReference& other) const { return RuntimeKey() < other.RuntimeKey(); }
};

/// One asynchronous load or instantiation, shared by whoever holds it.
class AssetOperation : public Object {
public:
    bool IsDone() const { return _isDone; }
    /// Whether it completed with its asset (or instance); false while it runs.
    bool Succeeded() const { return _succeeded; }
    /// False once released.
    bool IsValid() const { return !_isReleased; }
    /// The new node of an instantiation; null for a load, a failure, or once the node is destroyed.
    Node* Result() const { return _result.Get(); }

    /// Runs once it completes, whatever the outcome; on the next frame when it has completed already.
    void OnCompleted(Owner owner, Callback callback);

private:
    friend class AsyncAssets;

    void Complete(bool succeeded, Node* result);

    bool _isDone = false;
    bool _succeeded = false;
    bool _isReleased = false;
    /// The key whose count a load holds until it is released.
    std::string _heldKey;
    bool _holdsLoad = false;
    Ref<Node> _result;
    std::vector<std::pair<Owner, Callback>> _waiting;
};

using AssetHandle = std::shared_ptr<AssetOperation>;

/// Loads and instantiates assets by reference. A load holds its asset until released; the engine counts what is held,
/// so that leaks can be seen.
class AsyncAssets {
public:
    static AssetHandle LoadAsync(const AssetReference& reference);
    /// A root instance, made on a later frame; it fails (with an error in the log) when the asset is missing.
    static AssetHandle InstantiateAsync(const AssetReference& reference);
    /// Destroys an instance made by `InstantiateAsync`.
    static void ReleaseInstance(Node& instance);
    /// Gives up a load; repeating it does nothing.
    static void Release(const AssetHandle& handle);
    /// Loads of the key that have not been released.
    static int HeldLoads(const std::string& key);
};

}  // namespace julienne
