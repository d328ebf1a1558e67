#pragma once

#include <vector>

#include "level/rating/LevelStageNegativeRatingType.h"
#include "restaurant/bubbles/BaseEmoji.h"
#include "restaurant/bubbles/FeedbackRatings.h"

namespace julienne {

class LevelStageRating;

/// The bubble under a stage's rating that shows what went wrong: a clashing pair, unsuitable, missed or wrong
/// ingredients, each list closed by a symbol icon.
class RecipeFeedbackEmoji final : public BaseEmoji {
public:
    SpritePtr plusSprite;
    SpritePtr dislikeSprite;
    SpritePtr questionSprite;

    /// Fills the bubble for one mark of `levelStageRating`. Marks without icons deactivate it; a rating of the wrong
    /// class adds nothing and leaves it as it is.
    void Initialize(LevelStageNegativeRatingType ratingType, const LevelStageRating& levelStageRating);
    void ShowUnsuitableIngredients(const std::vector<IngredientType>& ingredients);
    static bool TryGetIngredientSprite(IngredientType type, SpritePtr& sprite);

private:
    void AddIngredient(IngredientType type, bool isCorrect = true);
    void AddPair(const IngredientPairTypes& pair);
};

}  // namespace julienne
