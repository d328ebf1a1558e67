/*
 * Takes remote tuning values into the settings and maps the settings to their archive. Knife
 * levels replace the field held here, while frying-pan timings go to the recipe stage once
 * IsUsable accepts them. The authoring methods write both kinds as JSON text and read them back
 * through ApplyRemotes, so that text meets the same checks as a remote value.
 */
#include "foundation/settings/GameSettings.h"

#include "engine/serialization/Json.h"
#include "stations/frying_pan/FryingPanRecipeStage.h"

namespace julienne {

void GameSettings::ApplyRemotes(const julienne::KnifeRageSettings& remote) {
    // The knife needs at least one level, so an empty set leaves the current one in place.
    if (remote.rageSettings.empty()) return;
    knifeRageSettings = remote;
}

// All or nothing: if the second of three tiers has no descs, the whole set is refused.
bool GameSettings::IsUsable(const julienne::PanControllerStrategyInfo& info) {
    // Presence is tested before the contents are read, and a set without tiers counts as unusable.
    if (!info.descInfos || info.descInfos->empty()) return false;
    for (const std::optional<PanControllerStrategyDescInfo>& entry : *info.descInfos) {
        if (!entry || !entry->descs || entry->descs->empty()) return false;
    }
    return true;
}

void GameSettings::ApplyRemotes(const julienne::PanControllerStrategyInfo& remote) {
    if (!IsUsable(remote)) return;
    // Without a stage the timings are dropped with a warning, and nothing keeps them for later.
    if (fryingPanRecipeStage) {
        fryingPanRecipeStage->SetPanControllerStrategyInfo(remote);
    } else {
        Log::Warning("GameSettings has no fryingPanRecipeStage to take the remote frying-pan timings");
    }
}

// The text is a snapshot; later changes to the levels do not reach it until this runs again.
void GameSettings::SerializeKnifeRageSettings() { knifeRageSettingsSerializedString = Json::Write(knifeRageSettings); }

void GameSettings::DeserializeKnifeRageSettings() {
    // Read into a local, so a failed parse leaves the current levels untouched.
    julienne::KnifeRageSettings read;
    if (Json::Read(knifeRageSettingsSerializedString, read)) ApplyRemotes(read);
}

void GameSettings::SerializePan() {
    panControllerStrategyInfoSerializedString = Json::Write(panControllerStrategyInfo);
}

void GameSettings::DeserializePan() {
    julienne::PanControllerStrategyInfo read;
    // Success changes the recipe stage, not panControllerStrategyInfo, which keeps the authored
    // values.
    if (Json::Read(panControllerStrategyInfoSerializedString, read)) ApplyRemotes(read);
}

void GameSettings::Fields(Archive& archive) {
    // `fryingPanRecipeStage` names its asset through an interface, which needs the class by name.
    Assets::AddType<FryingPanRecipeStage>();
    // The quoted keys are the names in the settings file, so changing one cuts off values stored
    // under the old key. A new setting needs its own pair here to be read.
    archive("rateUsPopupLevel", rateUsPopupLevel)("knifeCutMoveType", knifeCutMoveType)(
        "knifeCleanMoveType", knifeCleanMoveType)("cuttingBoardCleanType", cuttingBoardCleanType)(
        "knifeRageSettings", knifeRageSettings)("doughBagMoveType", doughBagMoveType)("rouletteSeed", rouletteSeed)(
        "sauceMoverType", sauceMoverType)("shakerMoverType", shakerMoverType)(
        "decorationSelectionType", decorationSelectionType)("foodDecorationSeed", foodDecorationSeed)(
        "resultScreenType", resultScreenType)("collectXReward", collectXReward)(
        "gemsRewardMultiplier", gemsRewardMultiplier)("showHubAfterDayResult", showHubAfterDayResult)(
        "progressionPerLevel", progressionPerLevel)("finishCuttingOnMaxProgress", finishCuttingOnMaxProgress)(
        "panControllerStrategyInfo", panControllerStrategyInfo)("fryingPanRecipeStage", fryingPanRecipeStage)(
        "progressionRewardSkipButtonShowDelay", progressionRewardSkipButtonShowDelay)(
        "dayResultRewardSkipButtonShowDelay", dayResultRewardSkipButtonShowDelay)(
        "ingredientsCustomerSkipButtonShowDelay", ingredientsCustomerSkipButtonShowDelay)(
        "prizeCustomerSkipButtonShowDelay", prizeCustomerSkipButtonShowDelay)("surpriseBoxSkipButtonShowDelay",
                                                                              surpriseBoxSkipButtonShowDelay)(
        "nextResultScreenStageButtonShowDelay", nextResultScreenStageButtonShowDelay)("showHubButton", showHubButton)(
        "knifeRageSettingsSerializedString", knifeRageSettingsSerializedString)(
        "panControllerStrategyInfoSerializedString", panControllerStrategyInfoSerializedString);
}

}  // namespace julienne
