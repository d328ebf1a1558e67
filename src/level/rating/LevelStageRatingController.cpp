/*
 * Gathers what the stages of a level report and picks the one fault worth telling the player.
 * Stages add ratings and ingredient kinds as the level goes on; the authored weights then decide
 * which recorded fault is returned. Clear has to run between levels, or the old entries would
 * still be counted.
 */
#include "level/rating/LevelStageRatingController.h"

#include <algorithm>

#include "engine/serialization/Archive.h"

namespace julienne {

void LevelStageRatingController::NegativeRatingInfo::Fields(Archive& archive) {
    archive("ratingType", ratingType)("weight", weight);
}

void LevelStageRatingController::AddUsedIngredients(std::span<const IngredientType> ingredients) {
    for (IngredientType ingredient : ingredients) {
        if (std::ranges::find(_usedIngredients, ingredient) == _usedIngredients.end()) {
            _usedIngredients.push_back(ingredient);
        }
    }
}

void LevelStageRatingController::AddRating(std::shared_ptr<LevelStageRating> rating) {
    if (rating) _levelStageRatings.push_back(std::move(rating));
}

bool LevelStageRatingController::TryGetNegativeInfo(LevelStageNegativeRatingType& ratingType,
                                                    std::shared_ptr<LevelStageRating>& levelStageRating) const {
    // The outputs are reset first, so a false return leaves None and null rather than the caller's
    // old values.
    ratingType = LevelStageNegativeRatingType::None;
    levelStageRating = nullptr;
    // A copy is sorted, which leaves the authored list in its order.
    std::vector<NegativeRatingInfo> byWeight = negativeRatingInfos;
    std::ranges::stable_sort(byWeight, std::ranges::greater{}, &NegativeRatingInfo::weight);
    for (const NegativeRatingInfo& info : byWeight) {
        // Weight decides before stage order: if the first stage recorded a type of weight 2 and
        // the second one of weight 5, the second stage is returned. A type without an entry in
        // negativeRatingInfos is never reported.
        for (const std::shared_ptr<LevelStageRating>& rating : _levelStageRatings) {
            if (std::ranges::find(rating->NegativeRatingTypes, info.ratingType) != rating->NegativeRatingTypes.end()) {
                ratingType = info.ratingType;
                levelStageRating = rating;
                return true;
            }
        }
    }
    return false;
}

void LevelStageRatingController::Clear() {
    _levelStageRatings.clear();
    _usedIngredients.clear();
}

void LevelStageRatingController::Fields(Archive& archive) { archive("negativeRatingInfos", negativeRatingInfos); }

}  // namespace julienne
