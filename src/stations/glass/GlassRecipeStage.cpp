/*
 * Passes the blend fields to the archive by name, after the base class's own; a renamed key would
 * no longer match stored recipes.
 */
#include "stations/glass/GlassRecipeStage.h"

#include "engine/serialization/Archive.h"

namespace julienne {

void GlassRecipeStage::Fields(Archive& archive) {
    RecipeStage::Fields(archive);
    archive("resultBlendColor", resultBlendColor)("resultBlendTransparency", resultBlendTransparency)("blendSeconds",
                                                                                                      blendSeconds);
}

}  // namespace julienne
