#pragma once

#include <memory>
#include <string>
#include <vector>

#include "restaurant/recipes/IRecipeDaySet.h"

namespace julienne {

/// Where a level stands in a schedule.
struct RecipeData {
    /// Day sets played before this one: the day sets, then the cycle sets, repeating.
    int day = 0;
    std::shared_ptr<IRecipeDaySet> recipeSet;
    std::shared_ptr<IRecipe> recipe;
};

/// A recipe schedule: day sets played once, then cycle day sets repeated for ever. Every schedule turns a level index
/// into a day, a day set and a recipe the same way.
class IRecipeManagerData {
public:
    virtual ~IRecipeManagerData() = default;

    /// New lists.
    virtual std::vector<std::shared_ptr<IRecipeDaySet>> RecipeDaysSets() const = 0;
    virtual std::vector<std::shared_ptr<IRecipeDaySet>> CycleRecipeDaysSets() const = 0;

    /// The walk. A negative index counts as 0. A schedule without cycle recipes repeats its day sets instead, so that
    /// no index divides by zero; one without any recipe gives no recipe (its day is 0).
    RecipeData CalculateRecipeData(int index) const;
    /// The day set of a day number, the inverse of the walk; null when the schedule has no day sets at all.
    std::shared_ptr<IRecipeDaySet> GetRecipeDaySet(int dayIndex) const;
    /// The recipes of the block of `daysCount` days (at least 1) that holds the level's day, and the position of the
    /// level's recipe among them.
    std::vector<std::shared_ptr<IRecipe>> GetRecipes(int index, int daysCount, int& currentRecipeIndex) const;

    /// The number of recipes in all day sets and in all cycle sets.
    int RecipesTotal() const;
    int CycleRecipesTotal() const;
    /// Why the schedule cannot be played, or empty: it needs a recipe, and every recipe needs a stage.
    std::string FindUnplayable() const;
};

}  // namespace julienne
