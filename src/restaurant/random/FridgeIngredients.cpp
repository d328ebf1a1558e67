/*
 * Looks up fridge container templates by type and groups them by ingredient, so that an ingredient
 * lists the container types that can hold it.
 */
#include "restaurant/random/FridgeIngredients.h"

#include <algorithm>

#include "engine/serialization/Archive.h"

namespace julienne {

void FridgeContainerTemplate::Fields(Archive& archive) {
    archive("type", type)("ingredientType", ingredientType)("count", count);
}

// Returns the first match, or null. The pointer leads into `containers`, so changing that list can
// invalidate it.
const FridgeContainerTemplate* FridgeContainerTemplates::Find(FridgeContainerType type) const {
    const auto found =
        std::find_if(containers.begin(), containers.end(),
                     [type](const FridgeContainerTemplate& container) { return container.type == type; });
    return found == containers.end() ? nullptr : &*found;
}

std::vector<FridgeIngredientItem> FridgeContainerTemplates::AllIngredientItems() const {
    std::vector<FridgeIngredientItem> items;
    for (const FridgeContainerTemplate& container : containers) {
        if (container.ingredientType == IngredientType::None) continue;
        auto item = std::find_if(items.begin(), items.end(), [&](const FridgeIngredientItem& existing) {
            return existing.ingredientType == container.ingredientType;
        });
        // `insert` may move the items, so its returned iterator replaces the old one. Containers A
        // and C with one ingredient and B with `None` give a single item listing A, C.
        if (item == items.end()) item = items.insert(items.end(), FridgeIngredientItem{container.ingredientType, {}});
        item->containersTypes.push_back(container.type);
    }
    return items;
}

}  // namespace julienne
