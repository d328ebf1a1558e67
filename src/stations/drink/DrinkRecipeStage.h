#pragma once

#include <vector>

#include "restaurant/recipes/RecipeStage.h"
#include "stations/drink/DrinkMachinePartDesc.h"

namespace julienne {

/// The drink machine's part of a recipe: which tap pours which liquid. Each descriptor configures the first tap of
/// its type, so a later one of the same type replaces an earlier one.
class DrinkRecipeStage : public RecipeStage {
public:
    std::vector<DrinkMachinePartDesc> drinkMachinePartsDescs;

    const std::vector<DrinkMachinePartDesc>& DrinkMachinePartsDescs() const { return drinkMachinePartsDescs; }
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Drink; }
    void Fields(Archive& archive) override;
};

}  // namespace julienne
