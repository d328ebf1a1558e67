/*
 * Maps the common penalties of authored and run-time stages to their archive names, which stored
 * data depends on.
 */
#include "restaurant/recipes/RecipeStage.h"

#include "engine/serialization/Archive.h"

namespace julienne {

void RecipeStage::Fields(Archive& archive) {
    archive("recipeStageKey", recipeStageKey)("misconductPenalty", misconductPenalty)(
        "unsuitableIngredientExistencePenalty", unsuitableIngredientExistencePenalty);
}

// Unlike the authored form, this one stores its stage type, which authored classes fix in code,
// and has no stage key.
void RecipeStageNew::Fields(Archive& archive) {
    archive("misconductPenalty", misconductPenalty)("unsuitableIngredientExistencePenalty",
                                                    unsuitableIngredientExistencePenalty)("currentLevelStageType",
                                                                                          currentLevelStageType);
}

}  // namespace julienne
