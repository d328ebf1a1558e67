#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/singleton/AssetSingleton.h"
#include "restaurant/random/RecipeManagerRandomData.h"
#include "restaurant/recipes/RecipeManagerData.h"
#include "restaurant/recipes/RecipeManagerSerializable.h"

namespace julienne {

/// Decides which recipe every level plays. It holds the authored and the generated schedules, chooses the one in
/// force when it is created, takes a remote replacement at start-up, and answers for the player's current level.
///
/// A schedule is put in force only when it can be played (it has a recipe, and every recipe has a stage); otherwise a
/// warning names the fault and the schedule in force stays, so that every level gets a playable recipe.
class RecipeManager final : public AssetSingleton<RecipeManager> {
public:
    RecipeManager();

    std::shared_ptr<RecipeManagerData> data = std::make_shared<RecipeManagerData>();
    std::shared_ptr<RecipeManagerRandomData> randomData = std::make_shared<RecipeManagerRandomData>();
    bool useRandomData = false;
    std::vector<std::shared_ptr<Recipe>> recipes;
    std::vector<std::shared_ptr<RecipeStage>> recipeStages;
    std::string recipesSetsSerializedString;
    std::string randomDataSerializedString;

    // Editing state, not stored.
    std::string resipekKey;
    std::vector<std::shared_ptr<Recipe>> recipesFounded;

    bool UseRandomData() const { return useRandomData; }
    void SetUseRandomData(bool value) { useRandomData = value; }
    const std::vector<std::shared_ptr<Recipe>>& Recipes() const { return recipes; }
    const std::vector<std::shared_ptr<RecipeStage>>& RecipeStages() const { return recipeStages; }
    /// The schedule in force.
    const IRecipeManagerData& CurrentData() const { return *_currentData; }

    /// The player's current level number; a negative one counts as 0.
    int CurrentRecipeIndex() const;
    RecipeData GetCurrentRecipe() const { return CalculateRecipeData(CurrentRecipeIndex()); }
    RecipeData CalculateCurrentRecipeData() const { return GetCurrentRecipe(); }
    RecipeData CalculateRecipeData(int index) const { return _currentData->CalculateRecipeData(index); }
    std::vector<std::shared_ptr<IRecipe>> GetRecipes(int daysCount, int& currentRecipeIndex) const {
        return _currentData->GetRecipes(CurrentRecipeIndex(), daysCount, currentRecipeIndex);
    }
    std::shared_ptr<IRecipeDaySet> GetRecipeDaySet(int dayIndex) const {
        return _currentData->GetRecipeDaySet(dayIndex);
    }

    void OnInstanceCreated() override;

    /// Remote replacements, taken when they hold a day set and can be played. Whether it was taken.
    bool ApplyRemotes(const RecipeManagerRandomData& recipeManagerRandomData);
    bool ApplyRemotes(const RecipeManagerDataNew& recipeManagerDataNew);

    // Editing commands; the game does not call them.
    void FindRecipes();
    /// Gives every recipe and stage asset a unique decimal key, and lists them all.
    void CollectAllRecipesButton();
    /// Applies `recipesSetsSerializedString` (the key form) to the authored schedule.
    void DeserializeRecipes();
    void ApplyRemotes(const RecipeManagerSerializable& recipeManagerSerializable);
    void SerializeRandomRecipes();
    void DeserializeRandomRecipes();
    /// The first stage asset of that kind, and the first recipe asset of that dish kind, or null.
    std::shared_ptr<RecipeStage> GetLevelStage(LevelStageType levelStageType) const;
    std::shared_ptr<Recipe> GetRecipe(RecipeResultType resultType) const;

    void Fields(Archive& archive) override;

private:
    std::shared_ptr<IRecipeManagerData> _currentData = data;
};

}  // namespace julienne
