#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "restaurant/recipes/IRecipe.h"
#include "restaurant/recipes/RecipeStage.h"
#include "restaurant/recipes/stages/FridgeRecipeStage.h"

namespace julienne {

/// A recipe of the remote schedule: the authored fields, the fridge stage in place, and the other stages by key.
class RecipeSerialized : public IRecipe {
public:
    std::string recipeName;
    bool showRewardCustomer = false;
    bool showRewardIngredients = false;
    RecipeResultType resultType = RecipeResultType::None;
    std::vector<RecipeIngredientInfo> ingredientInfos;
    std::vector<IngredientCountInfo> ingredientCountInfos;
    float correctIngredientMissPenalty = 0.1f;
    float incorrectIngredientPenalty = 0.1f;
    int defaultCoinsReward = 300;
    std::optional<std::vector<CoinsRewardInfo>> coinsRewardInfos;
    ContentItemType unlockedItem = ContentItemType::None;
    bool showSurpriseBox = false;
    std::shared_ptr<FridgeRecipeStageNew> fridgeRecipeStageNew;
    /// Not in the text: filled by `Initialize`.
    StageList stages;
    std::vector<std::string> recipeStagesKeys;

    bool ShowRewardCustomer() const override { return showRewardCustomer; }
    bool ShowRewardIngredients() const override { return showRewardIngredients; }
    const std::string& RecipeName() const override { return recipeName; }
    const StageList& Stages() const override { return stages; }
    RecipeResultType ResultType() const override { return resultType; }
    const std::vector<RecipeIngredientInfo>& IngredientInfos() const override { return ingredientInfos; }
    const std::vector<IngredientCountInfo>& IngredientCountInfos() const override { return ingredientCountInfos; }
    ContentItemType UnlockedItem() const override { return unlockedItem; }
    bool ShowSurpriseBox() const override { return showSurpriseBox; }
    float CorrectIngredientMissPenalty() const override { return correctIngredientMissPenalty; }
    float IncorrectIngredientPenalty() const override { return incorrectIngredientPenalty; }
    int DefaultCoinsReward() const override { return defaultCoinsReward; }
    const std::optional<std::vector<CoinsRewardInfo>>& CoinsRewardInfos() const override { return coinsRewardInfos; }

    /// Appends the fridge stage (when it is one) and then the authored stage of each key; unknown keys are skipped.
    void Initialize(const std::vector<std::shared_ptr<RecipeStage>>& recipeManagerStages);

    void Fields(Archive& archive);
};

}  // namespace julienne
