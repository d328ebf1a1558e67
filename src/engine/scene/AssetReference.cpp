/*
 * Starts loads and instantiations that finish through a timer on a later frame, and reports them
 * through a shared `AssetOperation`. Loads are counted by key from the moment they start until
 * `Release`; instantiations are not counted.
 */
#include "engine/scene/AssetReference.h"

#include <map>

#include "engine/core/Service.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"

namespace julienne {

namespace {
struct HeldAssets {
    std::map<std::string, int, std::less<>> loads;
};

HeldAssets& Held() { return Service<HeldAssets>(); }
}  // namespace

void AssetOperation::OnCompleted(Owner owner, Callback callback) {
    if (!callback) return;
    if (_isDone) {
        // Deferred, so that the callback never runs inside the call that registers it.
        Timer::NextFrame(owner, std::move(callback));
    } else {
        _waiting.emplace_back(owner, std::move(callback));
    }
}

void AssetOperation::Complete(bool succeeded, Node* result) {
    _isDone = true;
    _succeeded = succeeded;
    _result = result;
    // The state is set and the list emptied first, so a callback that registers another sends it
    // to the next frame instead of growing this loop. Owners are checked one by one, since an
    // earlier callback may end a later one's owner.
    for (auto& [owner, callback] : std::exchange(_waiting, {})) {
        if (owner.IsAlive()) callback();
    }
}

AssetHandle AsyncAssets::LoadAsync(const AssetReference& reference) {
    auto handle = std::make_shared<AssetOperation>();
    handle->_heldKey = reference.RuntimeKey();
    handle->_holdsLoad = true;
    ++Held().loads[handle->_heldKey];
    // The asset is looked up when the load completes, as a fetched one would arrive.
    Timer::NextFrame(kUnowned, [handle, reference] { handle->Complete(static_cast<bool>(reference.asset), nullptr); });
    return handle;
}

AssetHandle AsyncAssets::InstantiateAsync(const AssetReference& reference) {
    auto handle = std::make_shared<AssetOperation>();
    Timer::NextFrame(kUnowned, [handle, reference] {
        Node* instance = Instantiate(reference.asset);
        handle->Complete(instance != nullptr, instance);
    });
    return handle;
}

void AsyncAssets::ReleaseInstance(Node& instance) { instance.Destroy(); }

void AsyncAssets::Release(const AssetHandle& handle) {
    // The order matters: an instantiation is marked released here but leaves the counts alone.
    if (!handle || std::exchange(handle->_isReleased, true) || !std::exchange(handle->_holdsLoad, false)) return;
    auto& loads = Held().loads;
    if (--loads[handle->_heldKey] <= 0) loads.erase(handle->_heldKey);
}

int AsyncAssets::HeldLoads(const std::string& key) {
    const auto& loads = Held().loads;
    const auto found = loads.find(key);
    return found == loads.end() ? 0 : found->second;
}

}  // namespace julienne
