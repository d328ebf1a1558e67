/*
 * Prepares a generated recipe from a dish template and later gives access to its generated fridge
 * stage.
 */
#include "restaurant/random/RecipeNew.h"

#include <algorithm>

namespace julienne {

void RecipeNew::Initialize(const IRecipe& recipe, int id) {
    recipeID = id;
    stages = recipe.Stages();
    // Stages of fridge, cut and cook in the order cut, fridge, cook become null, cut, cook. Only
    // the first fridge stage is moved; without one, no null entry is added.
    const auto fridge = std::find_if(stages.begin(), stages.end(), [](const std::shared_ptr<IRecipeStage>& stage) {
        return stage && stage->CurrentLevelStageType() == LevelStageType::Fridge;
    });
    if (fridge != stages.end()) {
        stages.erase(fridge);
        stages.insert(stages.begin(), nullptr);
    }
    ingredientCountInfos.clear();
    for (const IngredientCountInfo& step : recipe.IngredientCountInfos())
        ingredientCountInfos.push_back(step.Duplicate());
}

std::shared_ptr<FridgeRecipeStageNew> RecipeNew::FridgeStage() const {
    if (stages.empty()) return nullptr;
    // Gives null for the placeholder and for a first stage of another class.
    return std::dynamic_pointer_cast<FridgeRecipeStageNew>(stages.front());
}

}  // namespace julienne
