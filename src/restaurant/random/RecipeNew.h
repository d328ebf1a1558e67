#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "restaurant/recipes/IRecipe.h"
#include "restaurant/recipes/stages/FridgeRecipeStage.h"

namespace julienne {

/// A generated recipe. It owns its ingredient lines, count steps and stage list; the stage objects other than its
/// fridge stage are the template's.
class RecipeNew : public IRecipe {
public:
    std::string recipeName;
    IngredientType unlockIngredient = IngredientType::None;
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
    StageList stages;
    /// The seed it was made from.
    int recipeID = 0;

    bool ShowRewardCustomer() const override { return showRewardCustomer; }
    bool ShowRewardIngredients() const override { return showRewardIngredients; }
    const std::string& RecipeName() const override { return recipeName; }
    const StageList& Stages() const override { return stages; }
    RecipeResultType ResultType() const override { return resultType; }
    const std::vector<RecipeIngredientInfo>& IngredientInfos() const override { return ingredientInfos; }
    const std::vector<IngredientCountInfo>& IngredientCountInfos() const override { return ingredientCountInfos; }
    ContentItemType UnlockedItem() const override { return unlockedItem; }
    bool ShowSurpriseBox() const override { return showSurpriseBox; }
    /// None when it unlocks nothing.
    std::optional<IngredientType> UnlockIngredient() const override {
        if (unlockIngredient == IngredientType::None) return std::nullopt;
        return unlockIngredient;
    }
    float CorrectIngredientMissPenalty() const override { return correctIngredientMissPenalty; }
    float IncorrectIngredientPenalty() const override { return incorrectIngredientPenalty; }
    int DefaultCoinsReward() const override { return defaultCoinsReward; }
    const std::optional<std::vector<CoinsRewardInfo>>& CoinsRewardInfos() const override { return coinsRewardInfos; }

    /// Copies the template's stages with its fridge stage moved to the front as an empty entry for the generator to
    /// fill or drop, and deep-copies its count steps.
    void Initialize(const IRecipe& recipe, int id);
    /// The fridge stage, when the first stage is the generated one.
    std::shared_ptr<FridgeRecipeStageNew> FridgeStage() const;
};

}  // namespace julienne
