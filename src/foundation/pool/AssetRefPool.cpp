/*
 * Serves nodes from storage or makes them asynchronously from random references. Create marks each
 * new node with its pool and parks it under the pool's node; Pop places it for the caller, while
 * CreateStored puts it into storage. Both leave the arrival to a completion.
 */
#include "foundation/pool/AssetRefPool.h"

#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "foundation/util/ArrayExtention.h"

namespace julienne {

namespace {
bool IsPlaying() { return Application::Current().isPlaying; }
}  // namespace

void AssetRefPool::Initialize(std::string ident, PoolSettings settings, std::vector<AssetReference> references) {
    // Set before Start, because Create does nothing while the list is empty.
    _references = std::move(references);
    Start(std::move(ident), settings);
}

void AssetRefPool::Create(Completion completion) {
    if (_references.empty()) return;
    const AssetReference reference = ArrayExtention::RandomObject(_references);
    // Runs only while this pool lives: the spawner's callbacks are owned by it.
    LoadAndSpawn(reference, [this, completion = std::move(completion)](Node* instance) {
        if (!instance) return Call(completion, nullptr);
        instance->GetOrAdd<AssetRefPoolableObject>().Initialize(*this);
        instance->SetParent(&GetNode(), true);
        if (_settings.AutoEnableDisable()) instance->SetActive(false);
        Call(completion, instance);
    });
}

AssetRefPoolCallbackPtr AssetRefPool::Pop(Node* parent) {
    auto callback = std::make_shared<AssetRefPoolCallback>();
    const auto deliver = [this, callback, hasParent = parent != nullptr, parentRef = Ref<Node>(parent)](Node* node) {
        if (node) {
            // A parent that died meanwhile leaves the node at the scene's root.
            PooledNodes::PlaceOnPop(*node, hasParent ? parentRef.Get() : nullptr, _settings);
            Log("Pop " + PooledNodes::TextOf(node));
        }
        callback->Invoke(node);
    };
    if (Node* stored = _objects.TakeFirst()) {
        // This runs before Pop returns, so the callback object has to remember the node for a
        // listener added afterwards.
        deliver(stored);
    } else if (_settings.AutoCreate() || !IsPlaying()) {
        Log("Auto create item");
        Create(deliver);
    }
    return callback;
}

bool AssetRefPool::CreateStored() {
    Create([this](Node* instance) {
        if (instance) _objects.Append(*instance);
    });
    // True means that a creation was requested, not that a node is stored.
    return true;
}

void AssetRefPool::FillToMinimum() {
    // The count is read once: with a minimum of 5 and 2 stored, three creations start.
    for (int missing = _settings.MinItems() - Count(); missing > 0; --missing) CreateStored();
}

}  // namespace julienne
