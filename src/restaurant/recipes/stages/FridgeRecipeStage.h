#pragma once

#include <string>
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

/// What the fridge stage reads of its recipe data, authored or a plain record: the boxes and how many rows open.
class IFridgeRecipeStage {
public:
    virtual ~IFridgeRecipeStage() = default;
    virtual const std::vector<FridgeContainerData>& FridgeContainerDatas() const = 0;
    virtual julienne::FridgeOpeningType FridgeOpeningType() const = 0;
};

/// The authored recipe data of the fridge stage. The fridge station adds its own fields after these.
class FridgeRecipeStage : public RecipeStage, public IFridgeRecipeStage {
public:
    std::vector<FridgeContainerData> fridgeContainerDatas;
    julienne::FridgeOpeningType fridgeOpeningType = julienne::FridgeOpeningType::ThreeRows;

    const std::vector<FridgeContainerData>& FridgeContainerDatas() const override { return fridgeContainerDatas; }
    julienne::FridgeOpeningType FridgeOpeningType() const override { return fridgeOpeningType; }
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Fridge; }
    void Fields(Archive& archive) override;
    /// The layout, opening, penalties and stage type as the JSON of a plain record, for authoring.
    std::string Serialize() const;
};

/// The fridge stage of a remote or generated recipe, as a plain record.
class FridgeRecipeStageNew : public RecipeStageNew, public IFridgeRecipeStage {
public:
    std::vector<FridgeContainerData> fridgeContainerDatas;
    julienne::FridgeOpeningType fridgeOpeningType = julienne::FridgeOpeningType::None;

    FridgeRecipeStageNew() { currentLevelStageType = LevelStageType::Fridge; }
    const std::vector<FridgeContainerData>& FridgeContainerDatas() const override { return fridgeContainerDatas; }
    julienne::FridgeOpeningType FridgeOpeningType() const override { return fridgeOpeningType; }
    void Fields(Archive& archive) override;
};

}  // namespace julienne
