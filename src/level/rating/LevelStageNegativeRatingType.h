#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// What went wrong in a stage. `None` switches the stage's unsuitable-ingredient check off.
NAMED_ENUM(LevelStageNegativeRatingType, None = 0, IncompatiblePairs = 1, Cutting = 2, FryingQte = 3, BlenderQte = 4,
           OvenQte = 5, UnsuitableFryingIngredient = 6, UnsuitableBlenderIngredient = 7, UnsuitableSaladIngredient = 8,
           MissedIngredients = 9, IncorrectIngredients = 10, IncompatibleFoodDecoration = 11);

/// How the customer takes the dish.
NAMED_ENUM(CustomerReactionType, None = 0, VeryHappy = 1, Happy = 2, Sad = 3, VerySad = 4);

}  // namespace julienne
