#pragma once

#include <memory>

#include "level/qte/MultiReleaseInTimeEvent.h"
#include "level/qte/QuickTimeEvent.h"
#include "restaurant/recipes/RecipeStage.h"
#include "stations/frying_pan/PanControllerStrategyInfo.h"

namespace julienne {

/// The frying pan's part of a recipe: which of the pan's games it plays, with which presets, and what results cost
/// or earn. The first set flag wins; none of them plays the gesture game.
class FryingPanRecipeStage : public RecipeStage, public IPanControllerStrategyHolder {
public:
    /// Seconds from the game's end to the request for the next stage.
    float finishDelay = 1.3f;
    bool useQuickTimeEventsPairs = false;
    bool useMultiReleaseInTimeEventPairs = false;
    bool useNewQTE = false;
    float nonPerfectQtePenalty = 0.05f;
    int perfectQteReward = 10;
    std::shared_ptr<julienne::QuickTimeEvents> quickTimeEvents;
    std::shared_ptr<julienne::QuickTimeEventsPairs> quickTimeEventsPairs;
    std::shared_ptr<julienne::MultiReleaseInTimeEvents> multiReleaseInTimeEvents;
    julienne::PanControllerStrategyInfo panControllerStrategyInfo;

    float FinishDelay() const { return finishDelay; }
    bool UseQuickTimeEventsPairs() const { return useQuickTimeEventsPairs; }
    bool UseMultiReleaseInTimeEventPairs() const { return useMultiReleaseInTimeEventPairs; }
    bool UseNewQTE() const { return useNewQTE; }
    float NonPerfectQtePenalty() const { return nonPerfectQtePenalty; }
    int PerfectQteReward() const { return perfectQteReward; }
    julienne::PanControllerStrategyInfo& PanControllerStrategyInfo() { return panControllerStrategyInfo; }
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::FryingPanStage; }

    void SetPanControllerStrategyInfo(julienne::PanControllerStrategyInfo info) override {
        panControllerStrategyInfo = std::move(info);
    }
    void Fields(Archive& archive) override;
};

}  // namespace julienne
