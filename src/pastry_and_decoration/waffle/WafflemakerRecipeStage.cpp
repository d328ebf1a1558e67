/*
 * Works out how many drops must land, so that 33 give 23.1 and thus 23, and archives the base's
 * fields before its own.
 */
#include "pastry_and_decoration/waffle/WafflemakerRecipeStage.h"

#include "engine/math/Scalar.h"
#include "engine/serialization/Archive.h"

namespace julienne {

int WafflemakerRecipeStage::MinDropsCount() const {
    return RoundToInt(static_cast<float>(dropsCount) * kMinDropsShare);
}

void WafflemakerRecipeStage::Fields(Archive& archive) {
    RecipeStage::Fields(archive);
    archive("waffleType", waffleType)("dropsCount", dropsCount)("bakeWaffleDuration", bakeWaffleDuration);
}

}  // namespace julienne
