#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/reactive/Event.h"
#include "level/rating/LevelStageNegativeRatingType.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne {

class Archive;

/// One ingredient line of a recipe: the player must use it when `isCorrect`, and must not otherwise.
struct RecipeIngredientInfo {
    IngredientType type = IngredientType::None;
    bool isCorrect = false;

    bool operator==(const RecipeIngredientInfo&) const = default;
    void Fields(Archive& archive);
};

/// One step of the fridge stage's count of placed ingredients and the coins that reaching it pays.
struct IngredientCountInfo {
    int count = 0;
    int coinsReward = 0;

    IngredientCountInfo Duplicate() const { return *this; }
    bool operator==(const IngredientCountInfo&) const = default;
    void Fields(Archive& archive);
};

/// A recipe's own coins multiplier for one reaction, used in place of the result band's.
struct CoinsRewardInfo {
    CustomerReactionType customerReactionType = CustomerReactionType::None;
    float coinsRewardMultiplier = 1;

    void Fields(Archive& archive);
};

/// A free-standing copy of the cutting-board stage's ingredient record; kept for data that names it.
struct IngredientInfo {
    IngredientType ingredientType = IngredientType::None;
    int count = 1;
    int cutCount = 0;
    float minPartSize = 0.1f;
    float minMass = 1;
    float progressCutGrowCoefficient = 1;

    void Fields(Archive& archive);
};

/// How the scales judge the first piece of a kind: its recipe line is correct, absent or forbidden.
NAMED_ENUM(IngredientEmotion, Good = 0, NoMatter = 1, Bad = 2);

/// Raised by the fridge's scales when the first piece of a kind arrives (true) or the last one leaves (false).
using IngredientEvent = Event<IngredientType, IngredientEmotion, bool>;

}  // namespace julienne
