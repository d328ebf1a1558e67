/*
 * Turns one negative mark of a stage's rating into a row of icons. Initialize clears the bubble,
 * finds out which feedback interfaces the rating implements and picks the ingredients for the
 * mark. The Add methods then create the icons and a symbol icon joins or closes them. The width is
 * set last because it depends on the number of icons made.
 */
#include "restaurant/bubbles/RecipeFeedbackEmoji.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "foundation/settings/ResourceManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "level/rating/LevelStageRating.h"

namespace julienne {

bool RecipeFeedbackEmoji::TryGetIngredientSprite(IngredientType type, SpritePtr& sprite) {
    return ResourceManager::Instance().TryGetIngredientSprite(type, sprite);
}

void RecipeFeedbackEmoji::AddIngredient(IngredientType type, bool isCorrect) {
    SpritePtr sprite;
    // An ingredient without a sprite is left out, and the rest of the row is still built.
    if (TryGetIngredientSprite(type, sprite)) icons.CreateIngredient(type, sprite, isCorrect, false);
}

// Gives the row ingredient, plus, ingredient. The plus goes in as correct with no ingredient type,
// so it never gets a forbidden mark.
void RecipeFeedbackEmoji::AddPair(const IngredientPairTypes& pair) {
    AddIngredient(pair.first);
    icons.CreateIngredient(IngredientType::None, plusSprite, true, false);
    AddIngredient(pair.second);
}

void RecipeFeedbackEmoji::ShowUnsuitableIngredients(const std::vector<IngredientType>& ingredients) {
    // These use the default `isCorrect`, so no forbidden marks appear; the dislike icon at the end
    // carries the message.
    for (IngredientType type : ingredients) AddIngredient(type);
    icons.CreateIngredient(IngredientType::None, dislikeSprite, true, false);
}

void RecipeFeedbackEmoji::Initialize(LevelStageNegativeRatingType ratingType,
                                     const LevelStageRating& levelStageRating) {
    ResetTweens();
    DestroyCurrentIngredients();
    // The casts give null when the rating does not implement the interface. Each case that needs
    // one checks it before reading a list.
    const auto* fridge = dynamic_cast<const IFridgeFeedbackRating*>(&levelStageRating);
    const auto* decoration = dynamic_cast<const IDecorationFeedbackRating*>(&levelStageRating);
    // A pair mark comes from a stage that found at least one pair; an empty list is an authoring fault.
    auto addDrawnPair = [this](const std::vector<IngredientPairTypes>& pairs) {
        if (pairs.empty()) {
            Log::Warning("A clashing-pair mark came without a pair");
            return;
        }
        // One pair is drawn for each call, so the same rating may show a different pair the next
        // time.
        AddPair(pairs[static_cast<size_t>(Random::Range(0, static_cast<int>(pairs.size())))]);
    };
    switch (ratingType) {
        case LevelStageNegativeRatingType::IncompatiblePairs:
            if (fridge) addDrawnPair(fridge->IncompatiblePairs());
            break;
        case LevelStageNegativeRatingType::UnsuitableFryingIngredient:
        case LevelStageNegativeRatingType::UnsuitableBlenderIngredient:
        case LevelStageNegativeRatingType::UnsuitableSaladIngredient:
            ShowUnsuitableIngredients(levelStageRating.UnsuitableIngredients);
            break;
        case LevelStageNegativeRatingType::MissedIngredients:
            if (fridge) {
                for (IngredientType type : fridge->MissedIngredients()) AddIngredient(type);
                // Inside the check, so a rating of another class does not leave a lone question
                // icon.
                icons.CreateIngredient(IngredientType::None, questionSprite, true, false);
            }
            break;
        case LevelStageNegativeRatingType::IncorrectIngredients:
            if (fridge) {
                // Passing false makes TryShowForbidden mark these icons, unlike the missed
                // ingredients above.
                for (IngredientType type : fridge->IncorrectIngredients()) AddIngredient(type, false);
                icons.CreateIngredient(IngredientType::None, questionSprite, true, false);
            }
            break;
        case LevelStageNegativeRatingType::IncompatibleFoodDecoration:
            if (decoration) addDrawnPair(decoration->IncompatiblePairs());
            break;
        default: GetNode().SetActive(false); break;
    }
    if (ingredientsView) UpdateViewWidth(*ingredientsView);
    if (showAnimation) showAnimation->SetBeginState();
}

}  // namespace julienne
