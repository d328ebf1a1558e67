/*
 * Answers the queue's questions by passing them to the recipe and shop managers. It also holds the
 * interface's fallback for `GetBlockRecipes`, which builds a block from the current day alone.
 */
#include "economy/shop/ShopManager.h"
#include "engine/math/Random.h"
#include "restaurant/customers/ICustomerRecipes.h"
#include "restaurant/recipes/IRecipe.h"
#include "restaurant/recipes/IRecipeDaySet.h"
#include "restaurant/recipes/RecipeManager.h"

namespace julienne {

ICustomerRecipes::CurrentRecipeData ScheduleCustomerRecipes::CalculateCurrentRecipeData() {
    const RecipeData data = RecipeManager::Instance().CalculateCurrentRecipeData();
    return {data.recipeSet, data.recipe};
}

std::vector<std::shared_ptr<IRecipe>> ICustomerRecipes::GetBlockRecipes(int /*daysCount*/, int& currentRecipeIndex) {
    currentRecipeIndex = 0;
    const CurrentRecipeData data = CalculateCurrentRecipeData();
    std::vector<std::shared_ptr<IRecipe>> recipes;
    // Without a day set the list is empty while the index is still 0, so a caller must check the
    // list before using the index.
    if (!data.daySet) return recipes;
    for (const std::shared_ptr<IRecipe>& recipe : data.daySet->Recipes()) {
        // Recipes are matched by identity, and the size before the push is the position about to
        // be filled: with A, B, C and B current, the size is 1 at B. A current recipe that is not
        // in the set leaves the index at 0.
        if (recipe == data.recipe) currentRecipeIndex = static_cast<int>(recipes.size());
        recipes.push_back(recipe);
    }
    return recipes;
}

std::vector<std::shared_ptr<IRecipe>> ScheduleCustomerRecipes::GetBlockRecipes(int daysCount, int& currentRecipeIndex) {
    // Generated days make their recipes from seeds of their own, reseeding the shared generator: a look at the
    // block must not change what the game draws next.
    const RandomStream saved = Random::Stream();
    std::vector<std::shared_ptr<IRecipe>> recipes = RecipeManager::Instance().GetRecipes(daysCount, currentRecipeIndex);
    // Restored only after the recipes are built, since building them is what disturbs the
    // generator.
    Random::Stream() = saved;
    return recipes;
}

bool ScheduleCustomerRecipes::UseRandomData() const { return RecipeManager::Instance().UseRandomData(); }

bool ScheduleCustomerRecipes::CheckRewardIngredients() const {
    return ShopManager::Instance().GetRewardIngredientsData().CheckIngredients();
}

}  // namespace julienne
