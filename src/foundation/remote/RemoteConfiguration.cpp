/*
 * Spreads one remote configuration over the game settings, the light, the profile and the tables
 * of other subsystems. `Apply` copies the plain values first and then offers each table text to
 * the receiver registered under its field name. Receivers sit in a shared map that setters fill
 * and `ApplyTable` searches. Texts are not kept for later, so a receiver must be registered before
 * `Apply` runs to get its table from that run.
 */
#include "foundation/remote/RemoteConfiguration.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/Enum.h"
#include "engine/core/Service.h"
#include "engine/render/Light.h"
#include "foundation/debug/CustomGUI.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameSettings.h"
#include "kit/BraskKitGameConfig.h"

namespace julienne {

namespace {

// The receivers by field name, plus the one for the random recipe switch. Two entries are there
// from construction; the others arrive through `SetTextReceiver`.
struct Receivers {
    /// The game settings take two tables themselves.
    Receivers() {
        // The field name appears twice: as the map key that `ApplyTable` looks up, and as the name
        // that a parse warning shows.
        tables["knifeRageSettingsSerializedString"] = [](const std::string& text) {
            RemoteConfiguration::ParseAndApply<KnifeRageSettings>(
                "knifeRageSettingsSerializedString", text,
                [](const KnifeRageSettings& rage) { GameSettings::Instance().ApplyRemotes(rage); });
        };
        tables["panControllerStrategyInfoSerializedString"] = [](const std::string& text) {
            RemoteConfiguration::ParseAndApply<PanControllerStrategyInfo>(
                "panControllerStrategyInfoSerializedString", text,
                [](const PanControllerStrategyInfo& pan) { GameSettings::Instance().ApplyRemotes(pan); });
        };
    }

    // `std::less<>` lets `find` and `contains` take a `std::string_view` without building a
    // string.
    std::map<std::string, std::function<void(const std::string&)>, std::less<>> tables;
    std::function<void(bool)> useRandomData;
};

Receivers& State() { return Service<Receivers>(); }

/// The member of that exact name, or else the value that the field has.
template <class E>
void ApplyEnum(const std::optional<std::string>& text, E& field) {
    if (!text) return;
    if (const std::optional<E> value = ParseEnum<E>(*text)) field = *value;
}

/// The remote level counts from 1, the game's from 0.
int FromOneBased(int level) { return level == std::numeric_limits<int>::min() ? level : level - 1; }

void ApplyGameSettings(const BraskKitGameConfig& config, GameSettings& settings) {
    // A remote 5 becomes 4 and a remote 1 becomes 0. The lowest int stays as it is, since
    // subtracting from it would overflow.
    settings.rateUsPopupLevel = FromOneBased(config.rateUsPopupLevel);
    settings.rouletteSeed = config.rouletteSeed;
    settings.collectXReward = config.collectXReward;
    settings.gemsRewardMultiplier = config.gemsRewardMultiplier;
    settings.progressionPerLevel = config.progressionPerLevel;
    // For these three flags any number but 0 means on. The switches in `Apply` test for exactly 1
    // instead, so a 2 would be on here and off there.
    settings.finishCuttingOnMaxProgress = config.finishCuttingOnMaxProgress != 0;
    settings.showHubAfterDayResult = config.showHubAfterDayResult != 0;
    settings.showHubButton = config.showHubButton != 0;
    settings.progressionRewardSkipButtonShowDelay = config.progressionRewardSkipButtonShowDelay;
    settings.dayResultRewardSkipButtonShowDelay = config.dayResultRewardSkipButtonShowDelay;
    settings.ingredientsCustomerSkipButtonShowDelay = config.ingredientsCustomerSkipButtonShowDelay;
    settings.prizeCustomerSkipButtonShowDelay = config.prizeCustomerSkipButtonShowDelay;
    settings.surpriseBoxSkipButtonShowDelay = config.surpriseBoxSkipButtonShowDelay;
    settings.nextResultScreenStageButtonShowDelay = config.nextResultScreenStageButtonShowDelay;
}

// These fields are names in text form. An absent or unknown name leaves the setting untouched,
// unlike the numbers above, which overwrite it each time.
void ApplyEnumerations(const BraskKitGameConfig& config, GameSettings& settings) {
    ApplyEnum(config.knifeCutMoveType, settings.knifeCutMoveType);
    ApplyEnum(config.knifeCleanMoveType, settings.knifeCleanMoveType);
    ApplyEnum(config.doughBagMoveType, settings.doughBagMoveType);
    ApplyEnum(config.cuttingBoardCleanType, settings.cuttingBoardCleanType);
    ApplyEnum(config.decorationSelectionType, settings.decorationSelectionType);
    ApplyEnum(config.resultScreenType, settings.resultScreenType);
}

void GrantStartCoins(const BraskKitGameConfig& config) {
    StatisticsManager* profile = StatisticsManager::Instance();
    // Without a profile nothing is granted and the flag is not used up, so a later `Apply` can
    // still grant the coins.
    if (!profile || !profile->IsFirstLaunch().Value()) return;
    // Cleared before the coins are set, so whoever hears of the new balance already sees the first
    // launch as over. Later runs stop at the check above and keep the player's balance.
    profile->IsFirstLaunch().Set(false);
    // Replaces the balance instead of adding to it, and bypasses the tracking that `AddCoins`
    // does.
    profile->CoinsCount().Set(config.startCoinsCount);
}

}  // namespace

// `SetTextReceiver` accepts only these names. `Apply` does not loop over the list but spells out
// its own calls, so a new table needs an entry here and a call there, in the same position.
const std::vector<std::string_view>& RemoteConfiguration::TableFields() {
    static const std::vector<std::string_view> fields{"unlockContentRoadSerializedString",
                                                      "shopInfoSerializedString",
                                                      "costValuesSerializedString",
                                                      "randomDataSerializedString",
                                                      "recipesSetsSerializedString",
                                                      "recipeCustomerSerializedString",
                                                      "progressionSettingsInfoSerializedString",
                                                      "surpriseBoxSettingsSerializedString",
                                                      "dayProgressSettingsSerializedString",
                                                      "knifeRageSettingsSerializedString",
                                                      "panControllerStrategyInfoSerializedString",
                                                      "rewardIngredientsDataSerializedString",
                                                      "ingredientsSerializedString"};
    return fields;
}

void RemoteConfiguration::SetTextReceiver(std::string_view field, std::function<void(const std::string&)> receiver) {
    // A misspelled name would otherwise sit in the map and never be called; here it is logged and
    // dropped.
    if (std::find(TableFields().begin(), TableFields().end(), field) == TableFields().end()) {
        Log::Error("There is no remote table \"{}\"", field);
        return;
    }
    // A second receiver for a field replaces the first, including the two that `Receivers` sets up
    // itself.
    State().tables.insert_or_assign(std::string(field), std::move(receiver));
}

bool RemoteConfiguration::HasReceiver(std::string_view field) { return State().tables.contains(field); }

void RemoteConfiguration::SetUseRandomDataReceiver(std::function<void(bool)> apply) {
    State().useRandomData = std::move(apply);
}

void RemoteConfiguration::ApplyTable(std::string_view field, const std::optional<std::string>& text) {
    // Absent and empty texts leave the table alone and are not logged.
    if (!text || text->empty()) return;
    const auto receiver = State().tables.find(field);
    if (receiver == State().tables.end()) {
        // Still worth knowing that the text is damaged, before its receiver comes to need it.
        struct AnyRecord {
            void Fields(Archive&) {}
        };
        // The record reads no fields and the empty function applies nothing, so only the JSON
        // check and its warning remain.
        ParseAndApply<AnyRecord>(field, text, {});
        Log::Info("The remote {} waits for its receiver; its table is left as it was", field);
        return;
    }
    // A copy, since a receiver may replace receivers.
    const std::function<void(const std::string&)> apply = receiver->second;
    apply(*text);
}

void RemoteConfiguration::Apply(const BraskKitGameConfig& config) {
    // Set on every run: any value but 1 takes the forcing away.
    CustomGUI::SetNeedShowDebugForced(config.needShowDebugGUI == 1);

    GameSettings& settings = GameSettings::Instance();
    ApplyGameSettings(config, settings);
    // Only ever switches shadows off; a 1 leaves the light's state as it was.
    if (config.useShadows != 1) Light::AllowShadows(false);
    ApplyEnumerations(config, settings);
    GrantStartCoins(config);

    ApplyTable("unlockContentRoadSerializedString", config.unlockContentRoadSerializedString);
    ApplyTable("shopInfoSerializedString", config.shopInfoSerializedString);
    ApplyTable("costValuesSerializedString", config.costValuesSerializedString);

    const bool useRandomData = config.useRandomRecipes == 1;
    // Told of either outcome, and before the recipe text arrives, so the receiver knows which
    // schedule is in force when its table comes. Copied out of the shared state, so it stays valid
    // if the call replaces the receiver.
    if (const std::function<void(bool)> apply = State().useRandomData) apply(useRandomData);
    if (useRandomData) {
        ApplyTable("randomDataSerializedString", config.randomDataSerializedString);
    } else {
        // The text of the schedule not chosen is not even parsed, so damage in it goes unreported.
        ApplyTable("recipesSetsSerializedString", config.recipesSetsSerializedString);
    }

    ApplyTable("recipeCustomerSerializedString", config.recipeCustomerSerializedString);
    ApplyTable("progressionSettingsInfoSerializedString", config.progressionSettingsInfoSerializedString);
    ApplyTable("surpriseBoxSettingsSerializedString", config.surpriseBoxSettingsSerializedString);
    ApplyTable("dayProgressSettingsSerializedString", config.dayProgressSettingsSerializedString);
    // This table and the next go to `GameSettings` by default, whose plain values were already
    // filled in above.
    ApplyTable("knifeRageSettingsSerializedString", config.knifeRageSettingsSerializedString);
    ApplyTable("panControllerStrategyInfoSerializedString", config.panControllerStrategyInfoSerializedString);
    ApplyTable("rewardIngredientsDataSerializedString", config.rewardIngredientsDataSerializedString);
    ApplyTable("ingredientsSerializedString", config.ingredientsSerializedString);
}

}  // namespace julienne
