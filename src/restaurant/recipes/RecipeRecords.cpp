/*
 * Binds the members of the small recipe records to their names in stored data. The quoted names
 * belong to that data, so renaming a member is harmless while changing a quoted name breaks the
 * link with existing records.
 */
#include "restaurant/recipes/RecipeRecords.h"

#include "engine/serialization/Archive.h"

namespace julienne {

void RecipeIngredientInfo::Fields(Archive& archive) { archive("type", type)("isCorrect", isCorrect); }

void IngredientCountInfo::Fields(Archive& archive) { archive("count", count)("coinsReward", coinsReward); }

void CoinsRewardInfo::Fields(Archive& archive) {
    archive("customerReactionType", customerReactionType)("coinsRewardMultiplier", coinsRewardMultiplier);
}

void IngredientInfo::Fields(Archive& archive) {
    archive("ingredientType", ingredientType)("count", count)("cutCount", cutCount)("minPartSize", minPartSize)(
        "minMass", minMass)("progressCutGrowCoefficient", progressCutGrowCoefficient);
}

}  // namespace julienne
