#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "restaurant/recipes/stages/FridgeRecipeStage.h"

namespace julienne {

class Archive;

/// The fridge layout of an authored stage asset as plain JSON, for moving layouts between assets and remote
/// records while authoring. The game never reads it.
struct FridgeRecipeStageData {
    float misconductPenalty = 0;
    float unsuitableIngredientExistencePenalty = 0.15f;
    LevelStageType currentLevelStageType = LevelStageType::Fridge;
    std::vector<FridgeContainerData> fridgeContainerDatas;
    FridgeOpeningType fridgeOpeningType = FridgeOpeningType::ThreeRows;

    void Fields(Archive& archive);

    /// The asset's layout, opening, penalties and stage type as JSON.
    static std::string Serialize(const FridgeRecipeStage& stage);
    /// A new record with the text's five values; null when the text is not such a record.
    static std::shared_ptr<FridgeRecipeStageNew> Create(std::string_view json);
};

}  // namespace julienne
