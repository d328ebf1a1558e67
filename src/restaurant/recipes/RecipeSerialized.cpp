/*
 * Builds a remote recipe's playable stage list from its own fridge stage and the shared authored
 * stages, and binds its stored fields.
 */
#include "restaurant/recipes/RecipeSerialized.h"

#include "engine/serialization/Archive.h"

namespace julienne {

// Does not clear `stages`, so a second call would append everything again; callers empty the list
// first.
void RecipeSerialized::Initialize(const std::vector<std::shared_ptr<RecipeStage>>& recipeManagerStages) {
    if (fridgeRecipeStageNew && fridgeRecipeStageNew->CurrentLevelStageType() == LevelStageType::Fridge) {
        stages.push_back(fridgeRecipeStageNew);
    }
    for (const std::string& key : recipeStagesKeys) {
        for (const std::shared_ptr<RecipeStage>& stage : recipeManagerStages) {
            if (stage && stage->RecipeStageKey() == key) {
                // The stage is shared with the manager's list and not copied, so a change to it
                // shows in every recipe that names its key. Stages follow the order of the keys,
                // after the fridge.
                stages.push_back(stage);
                break;
            }
        }
    }
}

void RecipeSerialized::Fields(Archive& archive) {
    archive("recipeName", recipeName)("showRewardCustomer", showRewardCustomer)(
        "showRewardIngredients", showRewardIngredients)("resultType", resultType)("ingredientInfos", ingredientInfos)(
        "ingredientCountInfos", ingredientCountInfos)("correctIngredientMissPenalty", correctIngredientMissPenalty)(
        "incorrectIngredientPenalty", incorrectIngredientPenalty)("defaultCoinsReward", defaultCoinsReward)(
        "coinsRewardInfos", coinsRewardInfos)("unlockedItem", unlockedItem)("showSurpriseBox", showSurpriseBox)(
        "fridgeRecipeStageNew", fridgeRecipeStageNew)("recipeStagesKeys", recipeStagesKeys);
}

}  // namespace julienne
