#pragma once

#include <memory>
#include <vector>

#include "restaurant/recipes/IRecipeDaySet.h"
#include "restaurant/recipes/Recipe.h"
#include "restaurant/recipes/RecipeSerialized.h"

namespace julienne {

/// One day of a schedule of finished recipes: authored ones (`RecipeDaySet`) or remote ones (`RecipeDaySetNew`).
/// `IndexOf` gives -1 for a recipe that the day does not hold.
template <class RecipeClass>
class RecipeListDaySet : public IRecipeDaySet {
public:
    std::vector<std::shared_ptr<RecipeClass>> recipes;

    std::vector<std::shared_ptr<IRecipe>> Recipes() const override { return {recipes.begin(), recipes.end()}; }
    int RecipesCount() const override { return static_cast<int>(recipes.size()); }
    std::shared_ptr<IRecipe> GetRecipe(int index) const override {
        if (index < 0 || index >= RecipesCount()) return nullptr;
        return recipes[index];
    }
    int IndexOf(const IRecipe* recipe) const override {
        for (int i = 0; i < RecipesCount(); ++i) {
            if (recipes[i].get() == recipe) return i;
        }
        return -1;
    }

    void Fields(Archive& archive) { archive("recipes", recipes); }
};

/// A day of authored recipes, named by their asset keys.
class RecipeDaySet final : public RecipeListDaySet<Recipe> {};
/// A day of remote recipes, written in place.
class RecipeDaySetNew final : public RecipeListDaySet<RecipeSerialized> {};

}  // namespace julienne
