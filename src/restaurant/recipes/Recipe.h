#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/Assets.h"
#include "restaurant/recipes/IRecipe.h"
#include "restaurant/recipes/RecipeStage.h"

namespace julienne {

class RecipeSerialized;

/// An authored recipe, a settings asset. Schedules name it by its asset key; remote schedules carry it in the form
/// that `Serialize` gives.
class Recipe : public Asset, public IRecipe {
public:
    Recipe();

    /// Decimal digits, unique among recipes; given by the recipe manager's key command.
    std::string recipeKey;
    std::string recipeName;
    bool showRewardCustomer = false;
    /// The key of the customer's look settings; nothing in the game reads it.
    std::string customerSettings;
    RecipeResultType resultType = RecipeResultType::None;
    std::vector<RecipeIngredientInfo> ingredientInfos;
    std::vector<IngredientCountInfo> ingredientCountInfos;
    float correctIngredientMissPenalty = 0.1f;
    float incorrectIngredientPenalty = 0.1f;
    int defaultCoinsReward = 300;
    std::optional<std::vector<CoinsRewardInfo>> coinsRewardInfos;
    ContentItemType unlockedItem = ContentItemType::None;
    bool showSurpriseBox = false;
    std::vector<std::shared_ptr<RecipeStage>> stages;

    const std::string& RecipeKey() const { return recipeKey; }
    void SetRecipeKey(std::string key) { recipeKey = std::move(key); }

    bool ShowRewardCustomer() const override { return showRewardCustomer; }
    const std::string& RecipeName() const override { return recipeName; }
    /// A fresh view of `stages` on every call.
    const StageList& Stages() const override;
    RecipeResultType ResultType() const override { return resultType; }
    const std::vector<RecipeIngredientInfo>& IngredientInfos() const override { return ingredientInfos; }
    const std::vector<IngredientCountInfo>& IngredientCountInfos() const override { return ingredientCountInfos; }
    ContentItemType UnlockedItem() const override { return unlockedItem; }
    bool ShowSurpriseBox() const override { return showSurpriseBox; }
    float CorrectIngredientMissPenalty() const override { return correctIngredientMissPenalty; }
    float IncorrectIngredientPenalty() const override { return incorrectIngredientPenalty; }
    int DefaultCoinsReward() const override { return defaultCoinsReward; }
    const std::optional<std::vector<CoinsRewardInfo>>& CoinsRewardInfos() const override { return coinsRewardInfos; }

    /// The remote form: stage keys in place of the stages, the fridge stage carried whole.
    std::shared_ptr<RecipeSerialized> Serialize() const;

    void Fields(Archive& archive) override;

private:
    mutable StageList _stagesView;
};

/// The authored recipes of a set, for editing.
class RecipeSet : public Asset {
public:
    std::vector<std::shared_ptr<Recipe>> recipes;

    const std::vector<std::shared_ptr<Recipe>>& Recipes() const { return recipes; }
    int RecipesCount() const { return static_cast<int>(recipes.size()); }
    /// Null past the end.
    std::shared_ptr<Recipe> GetRecipe(int index) const;
    int IndexOf(const Recipe* recipe) const;

    void Fields(Archive& archive) override { archive("recipes", recipes); }
};

}  // namespace julienne
