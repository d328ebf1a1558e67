#pragma once

#include <vector>

#include "level/rating/LevelStageRating.h"
#include "restaurant/recipes/RecipeBook.h"

namespace julienne {

/// A food decoration stage's rating: also the clashing ingredient pairs that its decorations brought, one of which
/// the customer may name.
class DecorationLevelStageRating : public LevelStageRating {
public:
    using LevelStageRating::LevelStageRating;
    std::vector<RecipeBook::IngredientPair> IncompatiblePairs;
};

}  // namespace julienne
