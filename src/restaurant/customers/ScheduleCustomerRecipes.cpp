#include "economy/shop/ShopManager.h"
#include "restaurant/customers/ICustomerRecipes.h"
#include "restaurant/recipes/RecipeManager.h"

namespace julienne {

ICustomerRecipes::CurrentRecipeData ScheduleCustomerRecipes::CalculateCurrentRecipeData() {
    const RecipeData data = RecipeManager::Instance().CalculateCurrentRecipeData();
    return {data.recipeSet, data.recipe};
}

bool ScheduleCustomerRecipes::UseRandomData() const { return RecipeManager::Instance().UseRandomData(); }

bool ScheduleCustomerRecipes::CheckRewardIngredients() const {
    return ShopManager::Instance().GetRewardIngredientsData().CheckIngredients();
}

}  // namespace julienne
