/*
 * Holds the tuning values as plain members with their defaults and lists them once more in
 * `Fields`, which pairs each member with its key. `ReadRemoteConfiguration` hands the struct to
 * `Json::Read`, which fills it through that list, and `BraskKit::gameConfig` then gives it out
 * read-only. Nothing here checks ranges or looks inside the texts, so whoever uses a value has to
 * cope with whatever was sent.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/serialization/Archive.h"

namespace julienne {

/// The game's tuning values in the kit's remote configuration, filled by field name from its `game_settings` part.
/// Texts that the remote data leaves out stay absent; everything else keeps the default below.
struct BraskKitGameConfig {
    // The defaults hold when the configuration cannot be read, when `game_settings` is missing or
    // not an object, and when only the single key is missing. `gameConfig()` also returns them
    // before `init`.
    int needShowDebugGUI = 0;
    int rateUsPopupLevel = 5;
    int none = 0;
    int useShadows = 1;
    // Optional, so that a text that was never sent can be told from one sent empty. Check for a
    // value before using it: there is no fallback text here. The content is carried as one string,
    // and parsing it is left to the reader of the field.
    std::optional<std::string> shopInfoSerializedString;
    std::optional<std::string> costValuesSerializedString;
    std::optional<std::string> recipesSetsSerializedString;
    std::optional<std::string> unlockContentRoadSerializedString;
    std::optional<std::string> knifeRageSettingsSerializedString;
    // No choice is preset for these type texts either; an absent one leaves the decision to the
    // code that reads it.
    std::optional<std::string> knifeCutMoveType;
    std::optional<std::string> knifeCleanMoveType;
    std::optional<std::string> cuttingBoardCleanType;
    std::optional<std::string> doughBagMoveType;
    std::optional<std::string> decorationSelectionType;
    std::optional<std::string> resultScreenType;
    int finishCuttingOnMaxProgress = 0;
    int showHubAfterDayResult = 0;
    int showHubButton = 0;
    std::optional<std::string> recipeCustomerSerializedString;
    std::optional<std::string> progressionSettingsInfoSerializedString;
    std::optional<std::string> surpriseBoxSettingsSerializedString;
    std::optional<std::string> dayProgressSettingsSerializedString;
    std::optional<std::string> ingredientsSerializedString;
    int useRandomRecipes = 0;
    std::optional<std::string> randomDataSerializedString;
    std::optional<std::string> panControllerStrategyInfoSerializedString;
    int rouletteSeed = 0;
    float showNoButtonDelay = 3.0f;
    int collectXReward = 3;
    int gemsRewardMultiplier = 3;
    int startCoinsCount = 0;
    float progressionPerLevel = 10.25f;
    std::optional<std::string> rewardIngredientsDataSerializedString;
    // Each delay has a key of its own, so one can be tuned without the others: sending only
    // `surpriseBoxSkipButtonShowDelay` as 1 leaves the other skip delays at 3 and the last one at
    // 5.
    float progressionRewardSkipButtonShowDelay = 3.0f;
    float dayResultRewardSkipButtonShowDelay = 3.0f;
    float ingredientsCustomerSkipButtonShowDelay = 3.0f;
    float prizeCustomerSkipButtonShowDelay = 3.0f;
    float surpriseBoxSkipButtonShowDelay = 3.0f;
    float nextResultScreenStageButtonShowDelay = 5.0f;

    // The quoted names are the keys expected in the remote JSON. Renaming a member is harmless as
    // long as its key stays; changing a key makes the values already sent under the old one miss
    // their field. A member that is added above but not listed here would keep its default
    // whatever the configuration says.
    void Fields(Archive& archive) {
        // Each call returns something that takes the next pair, so the whole list is one
        // expression; a new field goes in as another pair before the closing semicolon.
        archive("needShowDebugGUI", needShowDebugGUI)("rateUsPopupLevel", rateUsPopupLevel)("none", none)(
            "useShadows", useShadows)("shopInfoSerializedString", shopInfoSerializedString)(
            "costValuesSerializedString", costValuesSerializedString)("recipesSetsSerializedString",
                                                                      recipesSetsSerializedString)(
            "unlockContentRoadSerializedString", unlockContentRoadSerializedString)("knifeRageSettingsSerializedString",
                                                                                    knifeRageSettingsSerializedString)(
            "knifeCutMoveType", knifeCutMoveType)("knifeCleanMoveType", knifeCleanMoveType)(
            "cuttingBoardCleanType", cuttingBoardCleanType)("doughBagMoveType", doughBagMoveType)(
            "decorationSelectionType", decorationSelectionType)("resultScreenType", resultScreenType)(
            "finishCuttingOnMaxProgress", finishCuttingOnMaxProgress)("showHubAfterDayResult", showHubAfterDayResult)(
            "showHubButton", showHubButton)("recipeCustomerSerializedString", recipeCustomerSerializedString)(
            "progressionSettingsInfoSerializedString", progressionSettingsInfoSerializedString)(
            "surpriseBoxSettingsSerializedString", surpriseBoxSettingsSerializedString)(
            "dayProgressSettingsSerializedString", dayProgressSettingsSerializedString)(
            "ingredientsSerializedString", ingredientsSerializedString)("useRandomRecipes", useRandomRecipes)(
            "randomDataSerializedString", randomDataSerializedString)("panControllerStrategyInfoSerializedString",
                                                                      panControllerStrategyInfoSerializedString)(
            "rouletteSeed", rouletteSeed)("showNoButtonDelay", showNoButtonDelay)("collectXReward", collectXReward)(
            "gemsRewardMultiplier", gemsRewardMultiplier)("startCoinsCount", startCoinsCount)(
            "progressionPerLevel", progressionPerLevel)("rewardIngredientsDataSerializedString",
                                                        rewardIngredientsDataSerializedString)(
            "progressionRewardSkipButtonShowDelay", progressionRewardSkipButtonShowDelay)(
            "dayResultRewardSkipButtonShowDelay", dayResultRewardSkipButtonShowDelay)(
            "ingredientsCustomerSkipButtonShowDelay", ingredientsCustomerSkipButtonShowDelay)(
            "prizeCustomerSkipButtonShowDelay", prizeCustomerSkipButtonShowDelay)(
            "surpriseBoxSkipButtonShowDelay", surpriseBoxSkipButtonShowDelay)("nextResultScreenStageButtonShowDelay",
                                                                              nextResultScreenStageButtonShowDelay);
    }
};

}  // namespace julienne
