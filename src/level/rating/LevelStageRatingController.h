#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/serialization/Assets.h"
#include "level/rating/LevelStageRating.h"

namespace julienne {

class Archive;

/// Collects the ratings of one level's stages and the ingredient kinds it used. One asset is shared by the level,
/// the fridge and the decoration stages; its lists last until the next level is initialised.
class LevelStageRatingController : public Asset {
public:
    struct NegativeRatingInfo {
        LevelStageNegativeRatingType ratingType = LevelStageNegativeRatingType::None;
        float weight = 1;

        void Fields(Archive& archive);
    };

    /// Authored: which message wins when several things went wrong.
    std::vector<NegativeRatingInfo> negativeRatingInfos;

    std::span<const std::shared_ptr<LevelStageRating>> LevelStageRatings() const { return _levelStageRatings; }
    std::span<const IngredientType> UsedIngredients() const { return _usedIngredients; }

    /// Appends the kinds not yet listed, in order.
    void AddUsedIngredients(std::span<const IngredientType> ingredients);
    /// A null rating is ignored.
    void AddRating(std::shared_ptr<LevelStageRating> rating);
    /// The heaviest listed type that some stage recorded, with the earliest such stage. Equal weights keep their list
    /// order.
    bool TryGetNegativeInfo(LevelStageNegativeRatingType& ratingType,
                            std::shared_ptr<LevelStageRating>& levelStageRating) const;
    /// Empties the two run-time lists; the weights stay.
    void Clear();

    void Fields(Archive& archive) override;

private:
    std::vector<std::shared_ptr<LevelStageRating>> _levelStageRatings;
    std::vector<IngredientType> _usedIngredients;
};

}  // namespace julienne
