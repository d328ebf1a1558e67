#pragma once

#include <memory>

#include "level/qte/ReleaseInTimeEvent.h"
#include "restaurant/recipes/RecipeStage.h"

namespace julienne {

/// The oven's part of a recipe: the timing presets of the bake, and what the moment of the tap earns or costs.
class BakerRecipeStage : public RecipeStage {
public:
    /// Seconds from the verdict to the request for the next stage.
    float finishDelay = 1.3f;
    std::shared_ptr<ReleaseInTimeEvents> releaseInTimeEvents;
    /// Off the level result for a tap in the correct window.
    float nonPerfectQtePenalty = 0.05f;
    /// Coins for a tap in the perfect window.
    int perfectQteReward = 10;

    float FinishDelay() const { return finishDelay; }
    const ReleaseInTimeEvents* GetReleaseInTimeEvents() const { return releaseInTimeEvents.get(); }
    float NonPerfectQtePenalty() const { return nonPerfectQtePenalty; }
    int PerfectQteReward() const { return perfectQteReward; }
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Baker; }
    void Fields(Archive& archive) override;
};

}  // namespace julienne
