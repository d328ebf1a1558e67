#pragma once

#include <vector>

#include "foundation/singleton/AssetSingleton.h"
#include "foundation/util/MinMax.h"
#include "level/rating/LevelStageNegativeRatingType.h"

namespace julienne {

class Archive;

/// The bands that turn a level result (0..1) into the customer's reaction and the coins multiplier.
class LevelResultSettings final : public AssetSingleton<LevelResultSettings> {
public:
    struct ResultInfo {
        /// Inclusive upper bound of the band.
        float maxLevelResult = 0;
        CustomerReactionType customerReactionType = CustomerReactionType::None;
        float coinsRewardMultiplier = 1;

        void Fields(Archive& archive);
    };

    /// In any order of bounds.
    std::vector<ResultInfo> resultInfos;
    /// Added to the result at the end of a level, drawn once.
    MinMaxFloat levelResultFault;

    const std::vector<ResultInfo>& ResultInfos() const { return resultInfos; }
    const MinMaxFloat& LevelResultFault() const { return levelResultFault; }

    /// The lowest band whose bound is at or above the result; of equal bounds the earlier listed. A result that no
    /// band covers (above every bound, or not a number) is an authoring fault: it is logged and the highest band is
    /// taken, so that the result flow never goes without one. Null only when there are no bands.
    const ResultInfo* GetResultInfo(float levelResult) const;
    /// The first band of that reaction in list order, or null.
    const ResultInfo* GetResultInfo(CustomerReactionType reaction) const;

    void Fields(Archive& archive) override;
};

}  // namespace julienne
