#pragma once

#include "restaurant/recipes/RecipeStage.h"

namespace julienne {

/// The dough stage's part of a recipe: how many drops the bag holds.
class DoughRecipeStage : public RecipeStage {
public:
    int dropsCount = 100;

    int DropsCount() const { return dropsCount; }
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Dough; }
    void Fields(Archive& archive) override;
};

}  // namespace julienne
