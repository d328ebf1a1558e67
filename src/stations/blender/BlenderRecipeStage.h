#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "level/qte/ReleaseInTimeEvent.h"
#include "restaurant/recipes/RecipeStage.h"

namespace julienne {

/// The blender's part of a recipe: the timing presets that set the fill bands, and what the final fill earns or costs.
class BlenderRecipeStage : public RecipeStage {
public:
    Color resultBlendColor = Color::White();
    float resultBlendTransparency = 0;
    /// Seconds from the score to the request for the next stage.
    float finishDelay = 1.3f;
    std::shared_ptr<ReleaseInTimeEvents> releaseInTimeEvents;
    /// Off the level result for a fill in the correct band.
    float nonPerfectQtePenalty = 0.05f;
    /// Coins for a fill in the perfect band.
    int perfectQteReward = 10;

    float FinishDelay() const { return finishDelay; }
    const ReleaseInTimeEvents* GetReleaseInTimeEvents() const { return releaseInTimeEvents.get(); }
    float NonPerfectQtePenalty() const { return nonPerfectQtePenalty; }
    int PerfectQteReward() const { return perfectQteReward; }
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::BlenderStage; }
    void Fields(Archive& archive) override;
};

}  // namespace julienne
