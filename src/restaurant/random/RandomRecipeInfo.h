#pragma once

#include "restaurant/recipes/ContentItemType.h"
#include "restaurant/recipes/IngredientType.h"
#include "restaurant/recipes/RecipeResultType.h"
#include "restaurant/recipes/stages/FridgeRecipeStage.h"

namespace julienne {

/// The parameters of one generated recipe.
struct RandomRecipeInfo {
    RecipeResultType resultType = RecipeResultType::None;
    ContentItemType unlockedItem = ContentItemType::None;
    bool showSurpriseBox = false;
    /// Opened for free when one of the level's stages finishes.
    IngredientType unlockIngredient = IngredientType::None;
    FridgeOpeningType fridgeOpeningType = FridgeOpeningType::ThreeRows;
    /// Fits the fridge's count steps to the correct ingredients only, rather than to every usable box.
    bool isStrict = false;
    bool showRewardCustomer = false;
    bool showRewardIngredients = false;
    int correctCount = 0;
    int incorrectCount = 0;
    /// No fridge stage: the cutting board spawns what the fridge would have held.
    bool spawnObjects = false;
    /// Given by the schedule; not stored.
    int randomSeed = 0;

    void Fields(Archive& archive);
};

}  // namespace julienne
