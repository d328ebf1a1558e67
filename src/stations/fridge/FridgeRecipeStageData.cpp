/*
 * Converts an authored fridge stage to JSON and back into a new record, using one plain struct for
 * both directions. Serialize copies the asset's values into the struct and writes it; Create reads
 * the struct and moves its values into the record.
 */
#include "stations/fridge/FridgeRecipeStageData.h"

#include "engine/serialization/Archive.h"
#include "engine/serialization/Json.h"

namespace julienne {

// These strings are the keys of the stored text, so renaming one breaks the match with JSON
// written earlier. A new value has to be added here and to both copies below.
void FridgeRecipeStageData::Fields(Archive& archive) {
    archive("misconductPenalty", misconductPenalty)("unsuitableIngredientExistencePenalty",
                                                    unsuitableIngredientExistencePenalty)(
        "currentLevelStageType", currentLevelStageType)("fridgeContainerDatas", fridgeContainerDatas)(
        "fridgeOpeningType", fridgeOpeningType);
}

std::string FridgeRecipeStageData::Serialize(const FridgeRecipeStage& stage) {
    FridgeRecipeStageData data;
    data.misconductPenalty = stage.misconductPenalty;
    data.unsuitableIngredientExistencePenalty = stage.unsuitableIngredientExistencePenalty;
    data.currentLevelStageType = stage.CurrentLevelStageType();
    data.fridgeContainerDatas = stage.fridgeContainerDatas;
    data.fridgeOpeningType = stage.fridgeOpeningType;
    return Json::Write(data);
}

std::shared_ptr<FridgeRecipeStageNew> FridgeRecipeStageData::Create(std::string_view json) {
    FridgeRecipeStageData data;
    if (!Json::Read(json, data).parsed) return nullptr;
    auto record = std::make_shared<FridgeRecipeStageNew>();
    record->misconductPenalty = data.misconductPenalty;
    record->unsuitableIngredientExistencePenalty = data.unsuitableIngredientExistencePenalty;
    record->currentLevelStageType = data.currentLevelStageType;
    // The list can be moved because the struct is local and its boxes are not read again.
    record->fridgeContainerDatas = std::move(data.fridgeContainerDatas);
    record->fridgeOpeningType = data.fridgeOpeningType;
    return record;
}

}  // namespace julienne
