/*
 * Hands the drop count to the archive after the base stage's fields.
 */
#include "pastry_and_decoration/dough/DoughRecipeStage.h"

#include "engine/serialization/Archive.h"

namespace julienne {

void DoughRecipeStage::Fields(Archive& archive) {
    RecipeStage::Fields(archive);
    archive("dropsCount", dropsCount);
}

}  // namespace julienne
