#pragma once

#include <vector>

#include "foundation/singleton/AssetSingleton.h"
#include "restaurant/recipes/IngredientType.h"
#include "restaurant/recipes/stages/FridgeContainerType.h"

namespace julienne {

/// What the generator needs of an open ingredient item: its kind and the boxes it can stand in, in the item's order.
struct FridgeIngredientItem {
    IngredientType ingredientType = IngredientType::None;
    std::vector<FridgeContainerType> containersTypes;

    bool operator==(const FridgeIngredientItem&) const = default;
};

/// What the generator needs of one of the fridge's box templates: its kind, its ingredient and how many it holds.
struct FridgeContainerTemplate {
    FridgeContainerType type = FridgeContainerType::None;
    IngredientType ingredientType = IngredientType::None;
    /// The ingredient objects placed in the box.
    int count = 0;

    void Fields(Archive& archive);
};

/// The fridge's box templates as data: one per box kind that holds an ingredient.
class FridgeContainerTemplates final : public AssetSingleton<FridgeContainerTemplates> {
public:
    std::vector<FridgeContainerTemplate> containers;

    /// The first template of that kind, or null.
    const FridgeContainerTemplate* Find(FridgeContainerType type) const;
    /// One open item per ingredient that a template holds, in the order of their first templates, each with the
    /// kinds of all its templates: the ingredients that a fresh game may use before the shop tells otherwise.
    std::vector<FridgeIngredientItem> AllIngredientItems() const;

    void Fields(Archive& archive) override { archive("containers", containers); }
};

}  // namespace julienne
