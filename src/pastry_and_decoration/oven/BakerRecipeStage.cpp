/*
 * Adds the finish delay, timing presets, penalty and reward of the bake to the base stage's fields
 * in the archive.
 */
#include "pastry_and_decoration/oven/BakerRecipeStage.h"

#include "engine/serialization/Archive.h"

namespace julienne {

void BakerRecipeStage::Fields(Archive& archive) {
    RecipeStage::Fields(archive);
    archive("finishDelay", finishDelay)("releaseInTimeEvents", releaseInTimeEvents)(
        "nonPerfectQtePenalty", nonPerfectQtePenalty)("perfectQteReward", perfectQteReward);
}

}  // namespace julienne
