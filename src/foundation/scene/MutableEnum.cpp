/*
 * Finds a name list by asset key in a registry that the first lookup fills.
 */
#include "foundation/scene/MutableEnum.h"

#include <map>

#include "engine/core/Service.h"

namespace julienne {

namespace {

struct MutableEnumRegistry {
    bool isFilled = false;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::shared_ptr<MutableEnum>, std::less<>> byName;
};

}  // namespace

bool MutableEnum::TryGetMutableEnum(std::string_view name, std::shared_ptr<MutableEnum>& found) {
    MutableEnumRegistry& registry = Service<MutableEnumRegistry>();
    // Set before loading, so a load that yields nothing is not repeated.
    if (!std::exchange(registry.isFilled, true)) {
        Assets::AddType<MutableEnum>();
        for (std::shared_ptr<MutableEnum>& list : Assets::LoadAll<MutableEnum>()) {
            // When two lists share a key, emplace keeps the first.
            if (list) registry.byName.emplace(list->AssetKey(), std::move(list));
        }
    }
    const auto entry = registry.byName.find(name);
    found = entry == registry.byName.end() ? nullptr : entry->second;
    return found != nullptr;
}

}  // namespace julienne
