/*
 * Binds the description's stored members to their text names; the seed is left out because
 * RecipeRandomDaySet::Initialize assigns it from the schedule's base seed and the entry's
 * position.
 */
#include "restaurant/random/RandomRecipeInfo.h"

#include "engine/serialization/Archive.h"

namespace julienne {

void RandomRecipeInfo::Fields(Archive& archive) {
    archive("resultType", resultType)("unlockedItem", unlockedItem)("showSurpriseBox", showSurpriseBox)(
        "unlockIngredient", unlockIngredient)("fridgeOpeningType", fridgeOpeningType)("isStrict", isStrict)(
        "showRewardCustomer", showRewardCustomer)("showRewardIngredients", showRewardIngredients)(
        "correctCount", correctCount)("incorrectCount", incorrectCount)("spawnObjects", spawnObjects);
}

}  // namespace julienne
