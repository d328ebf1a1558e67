#pragma once

#include <string>

#include "engine/serialization/Assets.h"
#include "restaurant/recipes/IRecipeStage.h"

namespace julienne {

class Archive;

/// The base of an authored stage description: one settings asset per station and recipe.
class RecipeStage : public Asset, public IRecipeStage {
public:
    /// A decimal number, unique among stage assets; remote recipe schedules name stages by it.
    std::string recipeStageKey;
    float misconductPenalty = 0;
    float unsuitableIngredientExistencePenalty = 0.15f;

    const std::string& RecipeStageKey() const { return recipeStageKey; }
    void SetRecipeStageKey(std::string key) { recipeStageKey = std::move(key); }
    float MisconductPenalty() const override { return misconductPenalty; }
    float UnsuitableIngredientExistencePenalty() const override { return unsuitableIngredientExistencePenalty; }

    /// Subclasses list their own fields after these.
    void Fields(Archive& archive) override;
};

/// The base of a stage description made at run time for a generated recipe, read from its record.
class RecipeStageNew : public IRecipeStage {
public:
    float misconductPenalty = 0;
    float unsuitableIngredientExistencePenalty = 0.15f;
    LevelStageType currentLevelStageType = LevelStageType::None;

    float MisconductPenalty() const override { return misconductPenalty; }
    float UnsuitableIngredientExistencePenalty() const override { return unsuitableIngredientExistencePenalty; }
    LevelStageType CurrentLevelStageType() const override { return currentLevelStageType; }

    virtual void Fields(Archive& archive);
};

}  // namespace julienne
