#pragma once

#include <memory>
#include <vector>

#include "restaurant/random/FridgeIngredients.h"
#include "restaurant/random/RecipeRandomDaySet.h"
#include "restaurant/recipes/IRecipeManagerData.h"
#include "restaurant/recipes/IngredientCategory.h"
#include "restaurant/recipes/RecipeRecords.h"
#include "restaurant/recipes/stages/FridgeRecipeStage.h"

namespace julienne {

class RecipeStage;
class Recipe;

/// The generated schedule ("randomDataSerializedString"): a base seed and days of recipe descriptions. Each recipe is
/// generated when it is asked for, from its own seed, the open ingredients and the recently unlocked ones.
class RecipeManagerRandomData final : public IRecipeManagerData {
public:
    int randomSeed = 0;
    std::vector<std::shared_ptr<RecipeRandomDaySet>> recipeDaysSets;
    std::vector<std::shared_ptr<RecipeRandomDaySet>> cycleRecipeDaysSets;

    std::vector<std::shared_ptr<IRecipeDaySet>> RecipeDaysSets() const override {
        return {recipeDaysSets.begin(), recipeDaysSets.end()};
    }
    std::vector<std::shared_ptr<IRecipeDaySet>> CycleRecipeDaysSets() const override {
        return {cycleRecipeDaysSets.begin(), cycleRecipeDaysSets.end()};
    }

    /// Consecutive seeds from `randomSeed`: day sets first, then cycle sets, each in entry order. Run it again after
    /// the record has been moved or copied, since the days point back at it.
    void Initialize();

    /// Seeds the shared random generator with the info's seed and builds the recipe. A dish kind without a template
    /// gives a recipe without stages, which the schedule's check refuses.
    std::shared_ptr<IRecipe> CreateRandomRecipe(const RandomRecipeInfo& randomRecipeInfo) const;
    /// The open items of the categories, category by category in the given order, each in the items' order.
    static std::vector<FridgeIngredientItem> FindNeededIngredients(
        const std::vector<FridgeIngredientItem>& available, const std::vector<IngredientCategory>& needInCategory);
    /// The fridge layout: recipe ingredients first, then the recently unlocked ones, then random open ones.
    static std::shared_ptr<FridgeRecipeStageNew> CreateFridge(
        const FridgeRecipeStage& recipeStage, const std::vector<FridgeIngredientItem>& availableIngredients,
        const std::vector<RecipeIngredientInfo>& recipeIngredientInfo, const RandomRecipeInfo& randomRecipeInfo);

    void Fields(Archive& archive) {
        archive("randomSeed", randomSeed)("recipeDaysSets", recipeDaysSets)("cycleRecipeDaysSets", cycleRecipeDaysSets);
    }
};

}  // namespace julienne
