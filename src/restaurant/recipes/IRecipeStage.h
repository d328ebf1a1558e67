#pragma once

#include "level/stage/LevelStageType.h"

namespace julienne {

/// One step of a recipe as the level sees it: which station plays it and what its faults cost.
class IRecipeStage {
public:
    virtual ~IRecipeStage() = default;

    /// Subtracted from the level result for each failed action.
    virtual float MisconductPenalty() const = 0;
    /// Subtracted once when unsuitable food ends up in the station's container.
    virtual float UnsuitableIngredientExistencePenalty() const = 0;
    /// The station that plays it; the level builder pairs stages and recipe stages by it.
    virtual LevelStageType CurrentLevelStageType() const = 0;
};

}  // namespace julienne
