/*
 * Passes the base recipe fields and then the blender's own to the archive, under string keys that
 * stored recipe data has to match.
 */
#include "stations/blender/BlenderRecipeStage.h"

#include "engine/serialization/Archive.h"

namespace julienne {

void BlenderRecipeStage::Fields(Archive& archive) {
    RecipeStage::Fields(archive);
    archive("resultBlendColor", resultBlendColor)("resultBlendTransparency", resultBlendTransparency)(
        "finishDelay", finishDelay)("releaseInTimeEvents", releaseInTimeEvents)(
        "nonPerfectQtePenalty", nonPerfectQtePenalty)("perfectQteReward", perfectQteReward);
}

}  // namespace julienne
