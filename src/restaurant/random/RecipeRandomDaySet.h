#pragma once

#include <memory>
#include <vector>

#include "restaurant/random/RandomRecipeInfo.h"
#include "restaurant/recipes/IRecipeDaySet.h"

namespace julienne {

class RecipeManagerRandomData;

/// One day of the generated schedule: recipe descriptions, made into recipes anew on every request.
class RecipeRandomDaySet final : public IRecipeDaySet {
public:
    /// Null entries are allowed in the text and give no recipe.
    std::vector<std::shared_ptr<RandomRecipeInfo>> recipes;

    /// Always empty: the day holds no finished recipes (see `CreateRecipes`).
    std::vector<std::shared_ptr<IRecipe>> Recipes() const override { return {}; }
    int RecipesCount() const override { return static_cast<int>(recipes.size()); }
    /// A freshly generated recipe; null past the end, for an empty entry, or before `Initialize`.
    std::shared_ptr<IRecipe> GetRecipe(int index) const override;
    /// The entry whose seed made the recipe; 0 when there is none, or for a recipe that was not generated.
    int IndexOf(const IRecipe* recipe) const override;
    std::vector<std::shared_ptr<IRecipe>> CreateRecipes() const override;

    /// Remembers the schedule that generates and gives entry i the seed `randomSeed` + i.
    void Initialize(const RecipeManagerRandomData& data, int randomSeed);

    void Fields(Archive& archive) { archive("recipes", recipes); }

private:
    /// The schedule that holds this day; set by `Initialize`.
    const RecipeManagerRandomData* _cachedRecipeManagerRandomData = nullptr;
};

}  // namespace julienne
