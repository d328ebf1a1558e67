#pragma once

#include <vector>

#include "level/rating/LevelStageRating.h"
#include "restaurant/bubbles/FeedbackRatings.h"
#include "restaurant/recipes/RecipeBook.h"

namespace julienne {

/// A food decoration stage's rating: also the clashing ingredient pairs that its decorations brought, one of which
/// the customer's bubble names.
class DecorationLevelStageRating : public LevelStageRating, public IDecorationFeedbackRating {
public:
    using LevelStageRating::LevelStageRating;

    const std::vector<IngredientPairTypes>& IncompatiblePairs() const override { return _incompatiblePairs; }
    void AddIncompatiblePair(const RecipeBook::IngredientPair& pair) {
        _incompatiblePairs.emplace_back(pair.First(), pair.Second());
    }

private:
    std::vector<IngredientPairTypes> _incompatiblePairs;
};

}  // namespace julienne
