#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "restaurant/recipes/RecipeStage.h"
#include "restaurant/recipes/stages/FridgeContainerType.h"

namespace julienne {

/// How many rows of the 3 × 3 shelf grid can be used, from the top.
NAMED_ENUM(FridgeOpeningType, None = 0, OneRow = 1, TwoRows = 2, ThreeRows = 3);

/// One box on the fridge's shelves: its kind and the column and row of its first (lowest) cell.
struct FridgeContainerData {
    FridgeContainerType type = FridgeContainerType::None;
    int cellIndexByX = 0;
    int cellIndexByZ = 0;

    bool operator==(const FridgeContainerData&) const = default;
    void Fields(Archive& archive);
};

/// The authored recipe data of the fridge stage. The fridge station adds its own fields after these.
class FridgeRecipeStage : public RecipeStage {
public:
    std::vector<FridgeContainerData> fridgeContainerDatas;
    FridgeOpeningType fridgeOpeningType = FridgeOpeningType::ThreeRows;

    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Fridge; }
    void Fields(Archive& archive) override;
};

/// The fridge stage of a remote or generated recipe, as a plain record.
class FridgeRecipeStageNew : public RecipeStageNew {
public:
    std::vector<FridgeContainerData> fridgeContainerDatas;
    FridgeOpeningType fridgeOpeningType = FridgeOpeningType::None;

    FridgeRecipeStageNew() { currentLevelStageType = LevelStageType::Fridge; }
    void Fields(Archive& archive) override;
};

}  // namespace julienne
