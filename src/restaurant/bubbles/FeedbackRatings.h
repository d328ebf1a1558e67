#pragma once

#include <utility>
#include <vector>

#include "restaurant/recipes/IngredientType.h"

namespace julienne {

/// Two ingredients that spoil each other, first and second as the recipe book lists them.
using IngredientPairTypes = std::pair<IngredientType, IngredientType>;

/// What the feedback bubble reads of the fridge stage's rating; that rating implements it.
class IFridgeFeedbackRating {
public:
    virtual ~IFridgeFeedbackRating() = default;
    virtual const std::vector<IngredientPairTypes>& IncompatiblePairs() const = 0;
    virtual const std::vector<IngredientType>& MissedIngredients() const = 0;
    virtual const std::vector<IngredientType>& IncorrectIngredients() const = 0;
};

/// What the feedback bubble reads of the decoration stage's rating.
class IDecorationFeedbackRating {
public:
    virtual ~IDecorationFeedbackRating() = default;
    virtual const std::vector<IngredientPairTypes>& IncompatiblePairs() const = 0;
};

}  // namespace julienne
