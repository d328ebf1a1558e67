/*
 * Spawns through the container's spawner, either from a randomly picked reference or from a given
 * one.
 */
#include "foundation/pool/AssetRefObjectContainer.h"

#include "foundation/util/ArrayExtention.h"

namespace julienne {

void AssetRefObjectContainer::CreateAsset() {
    if (_references.empty()) return;
    LoadAndSpawn(ArrayExtention::RandomObject(_references), [](Node*) {});
}

AssetRefObjectContainer::Completion AssetRefObjectContainer::LoadAndSpawn11111(const AssetReference& reference,
                                                                               Completion completion) {
    Completion nothing = [](Node*) {};
    // The caller's completion receives the instance; the returned function is inert, and calling
    // it neither reports nor cancels the spawn.
    LoadAndSpawn(reference, [completion = std::move(completion), nothing](Node* instance) {
        Call(completion, instance);
        nothing(instance);
    });
    return nothing;
}

}  // namespace julienne
