#pragma once

#include <vector>

#include "level/rating/LevelStageNegativeRatingType.h"
#include "level/stage/LevelStageType.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne {

/// What went wrong in one stage. Made by the stage and shared with the rating controller, which keeps it after the
/// stage is gone. Stations with lists of their own derive from it.
class LevelStageRating {
public:
    explicit LevelStageRating(julienne::LevelStageType type) : _levelStageType(type) {}
    virtual ~LevelStageRating() = default;

    julienne::LevelStageType LevelStageType() const { return _levelStageType; }
    /// In the order found; a type may repeat.
    std::vector<LevelStageNegativeRatingType> NegativeRatingTypes;
    std::vector<IngredientType> UnsuitableIngredients;

    bool IsCorrect() const { return NegativeRatingTypes.empty() && UnsuitableIngredients.empty(); }

private:
    julienne::LevelStageType _levelStageType;
};

}  // namespace julienne
