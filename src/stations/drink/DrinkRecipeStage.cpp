/*
 * Stores the base recipe stage's fields first, then the list of tap descriptors.
 */
#include "stations/drink/DrinkRecipeStage.h"

#include "engine/serialization/Archive.h"

namespace julienne {

void DrinkRecipeStage::Fields(Archive& archive) {
    RecipeStage::Fields(archive);
    archive("drinkMachinePartsDescs", drinkMachinePartsDescs);
}

}  // namespace julienne
