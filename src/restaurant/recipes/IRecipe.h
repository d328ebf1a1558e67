#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "restaurant/recipes/IRecipeStage.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne {

/// A dish to cook: its stages in cooking order.
class IRecipe {
public:
    using StageList = std::vector<std::shared_ptr<IRecipeStage>>;

    virtual ~IRecipe() = default;

    /// Entries may be null; the level leaves those out.
    virtual const StageList& Stages() const = 0;
    /// The ingredient that a generated recipe opens in the shop when its first stage ends; authored recipes have none.
    virtual std::optional<IngredientType> UnlockIngredient() const { return std::nullopt; }
};

}  // namespace julienne
