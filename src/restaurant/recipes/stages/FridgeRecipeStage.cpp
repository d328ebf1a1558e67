/*
 * Maps the fridge's box layout and opening to archive names, for both the authored stage and the
 * plain record.
 */
#include "restaurant/recipes/stages/FridgeRecipeStage.h"

#include "engine/serialization/Archive.h"
#include "stations/fridge/FridgeRecipeStageData.h"

namespace julienne {

void FridgeContainerData::Fields(Archive& archive) {
    archive("type", type)("cellIndexByX", cellIndexByX)("cellIndexByZ", cellIndexByZ);
}

void FridgeRecipeStage::Fields(Archive& archive) {
    RecipeStage::Fields(archive);
    archive("fridgeContainerDatas", fridgeContainerDatas)("fridgeOpeningType", fridgeOpeningType);
}

std::string FridgeRecipeStage::Serialize() const { return FridgeRecipeStageData::Serialize(*this); }

// The two fridge field names match those of the authored stage, so a layout has the same shape in
// both; change them together.
void FridgeRecipeStageNew::Fields(Archive& archive) {
    RecipeStageNew::Fields(archive);
    archive("fridgeContainerDatas", fridgeContainerDatas)("fridgeOpeningType", fridgeOpeningType);
}

}  // namespace julienne
