/*
 * Gives out a day's recipes by passing each description to the schedule remembered in Initialize,
 * which must therefore outlive this day or be set again.
 */
#include "restaurant/random/RecipeRandomDaySet.h"

#include "restaurant/random/RecipeManagerRandomData.h"
#include "restaurant/random/RecipeNew.h"

namespace julienne {

std::shared_ptr<IRecipe> RecipeRandomDaySet::GetRecipe(int index) const {
    if (index < 0 || index >= RecipesCount() || !recipes[index] || !_cachedRecipeManagerRandomData) return nullptr;
    return _cachedRecipeManagerRandomData->CreateRandomRecipe(*recipes[index]);
}

// Compares seeds because each request makes a new object, so pointers would not match. Recipes
// made before a re-seeding may no longer be found, and a result of 0 can also mean no match.
int RecipeRandomDaySet::IndexOf(const IRecipe* recipe) const {
    const auto* generated = dynamic_cast<const RecipeNew*>(recipe);
    if (!generated) return 0;
    for (int i = 0; i < RecipesCount(); ++i) {
        if (recipes[i] && recipes[i]->randomSeed == generated->recipeID) return i;
    }
    return 0;
}

std::vector<std::shared_ptr<IRecipe>> RecipeRandomDaySet::CreateRecipes() const {
    std::vector<std::shared_ptr<IRecipe>> created;
    for (int i = 0; i < RecipesCount(); ++i) {
        // Skipped entries close up: with a null in the middle of three, the third entry's recipe
        // lands at position 1, so positions here are not entry indexes.
        if (std::shared_ptr<IRecipe> recipe = GetRecipe(i)) created.push_back(std::move(recipe));
    }
    return created;
}

void RecipeRandomDaySet::Initialize(const RecipeManagerRandomData& data, int randomSeed) {
    _cachedRecipeManagerRandomData = &data;
    for (int i = 0; i < RecipesCount(); ++i) {
        if (recipes[i]) recipes[i]->randomSeed = randomSeed + i;
    }
}

}  // namespace julienne
