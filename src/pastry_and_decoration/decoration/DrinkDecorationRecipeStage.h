#pragma once

#include "pastry_and_decoration/decoration/BaseDecorationRecipeStage.h"
#include "pastry_and_decoration/decoration/DrinkDecorationType.h"

namespace julienne {

/// The drink decoration's part of a recipe: the umbrellas on offer.
class DrinkDecorationRecipeStage : public BaseDecorationRecipeStage<DrinkDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::DrinkDecoration; }
};

}  // namespace julienne
