/*
 * Feeds an authored stage asset's boxes and opening type straight into the fridge at start, and
 * does nothing if either is missing.
 */
#include "stations/fridge/FridgeLayoutPreview.h"

#include "stations/fridge/Fridge.h"
#include "stations/fridge/FridgeLevelStage.h"

namespace julienne {

void FridgeLayoutPreview::OnStart() {
    FridgeLevelStage* stage = fridgeLevelStage;
    Fridge* fridge = stage ? stage->Fridge() : nullptr;
    if (!fridge || !fridgeRecipeStage) return;
    fridge->Initialize(fridgeRecipeStage->fridgeContainerDatas, fridgeRecipeStage->fridgeOpeningType);
}

}  // namespace julienne
