/*
 * Ties the frying game's flags, penalties, reward and presets to named archive entries, following
 * those of the base recipe stage.
 */
#include "stations/frying_pan/FryingPanRecipeStage.h"

#include "engine/serialization/Archive.h"

namespace julienne {

void FryingPanRecipeStage::Fields(Archive& archive) {
    RecipeStage::Fields(archive);
    // The strings are the keys stored data is matched by, so renaming one separates existing
    // recipes from its field.
    archive("finishDelay", finishDelay)("useQuickTimeEventsPairs", useQuickTimeEventsPairs)(
        "useMultiReleaseInTimeEventPairs", useMultiReleaseInTimeEventPairs)("useNewQTE", useNewQTE)(
        "nonPerfectQtePenalty", nonPerfectQtePenalty)("perfectQteReward", perfectQteReward)(
        "quickTimeEvents", quickTimeEvents)("quickTimeEventsPairs", quickTimeEventsPairs)(
        "multiReleaseInTimeEvents", multiReleaseInTimeEvents)("panControllerStrategyInfo", panControllerStrategyInfo);
}

}  // namespace julienne
