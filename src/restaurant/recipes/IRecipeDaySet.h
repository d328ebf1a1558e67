#pragma once

#include <memory>
#include <vector>

#include "restaurant/recipes/IRecipe.h"

namespace julienne {

/// The recipes of one day, in playing order.
class IRecipeDaySet {
public:
    virtual ~IRecipeDaySet() = default;

    /// A new list; empty for a generated day, which holds descriptions only (see `CreateRecipes`).
    virtual std::vector<std::shared_ptr<IRecipe>> Recipes() const = 0;
    virtual int RecipesCount() const = 0;
    /// Null at or past the end (and before the start).
    virtual std::shared_ptr<IRecipe> GetRecipe(int index) const = 0;
    /// The position of that very recipe; what "not found" gives depends on the kind of day.
    virtual int IndexOf(const IRecipe* recipe) const = 0;
    /// Every recipe of the day; a generated day makes them anew.
    virtual std::vector<std::shared_ptr<IRecipe>> CreateRecipes() const { return Recipes(); }
};

}  // namespace julienne
