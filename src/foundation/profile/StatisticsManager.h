#pragma once

#include <string>

#include "economy/shop/ShopEquippedItems.h"
#include "engine/reactive/Event.h"
#include "foundation/prefs/PrefsProperty.h"
#include "foundation/singleton/SingletonComponent.h"

namespace julienne {

/// The player's saved profile: currencies, the level number, counters of the meta game, first-launch and tutorial
/// flags and the equipped items. Nobody places it: it is made on first use under "AutoSingletons" and lives for the
/// rest of the run. Each value is read from the store once, when the profile is made, and every change is written
/// back (without saving) before its subscribers hear of it.
class StatisticsManager final : public SingletonComponent<StatisticsManager> {
public:
    static constexpr int kButtonAmount = 1000;

    IntPrefsProperty& CurrentLevelNumber() { return _currentLevelNumber; }
    IntPrefsProperty& CoinsCount() { return _coinsCount; }
    IntPrefsProperty& GemsCount() { return _gemsCount; }
    IntPrefsProperty& CurrentProgressionItemIndex() { return _currentProgressionItemIndex; }
    FloatPrefsProperty& CurrentProgressionValue() { return _currentProgressionValue; }
    IntPrefsProperty& CurrentSurpriseBoxRewardIndex() { return _currentSurpriseBoxRewardIndex; }
    IntPrefsProperty& CurrentFryingPanQteIndex() { return _currentFryingPanQteIndex; }
    BoolPrefsProperty& IsFirstLaunch() { return _isFirstLaunch; }
    BoolPrefsProperty& WasDecorationTutorialShown() { return _wasDecorationTutorialShown; }
    BoolPrefsProperty& WasFridgeTutorialShown() { return _wasFridgeTutorialShown; }
    /// The one record for the run; keep a reference rather than a copy.
    ShopEquippedItems& CurrentShopEquippedItems() { return _currentShopEquippedItems; }

    // Currency changes that analytics hear of, with the balance before the change. They do not check the balance:
    // the caller makes sure that the player can pay.
    void AddCoins(int amount, const std::string& place);
    void RemoveCoins(int amount, const std::string& place);
    void AddGems(int amount, const std::string& place);
    void RemoveGems(int amount, const std::string& place);

    /// For testers: 1000 coins at once, unreported, with the coins collect effect.
    void AddCoinsButton();
    /// For testers: 1000 gems at once, unreported.
    void AddGemsButton();

    /// Raised by `AddCoinsButton` with the amount, so that the screen manager can play its collect effect.
    static Event<int>& OnCoinsButton();

    StatisticsManager();

private:
    IntPrefsProperty _currentLevelNumber{"current_level_number", 0};
    IntPrefsProperty _coinsCount{"coins_count", 0};
    IntPrefsProperty _gemsCount{"gems_count", 0};
    IntPrefsProperty _currentProgressionItemIndex{"current_progression_item_index", 0};
    FloatPrefsProperty _currentProgressionValue{"current_progression_value", 0.0f};
    IntPrefsProperty _currentSurpriseBoxRewardIndex{"current_surprise_box_reward_index", 0};
    IntPrefsProperty _currentFryingPanQteIndex{"current_frying_pan_qte_index", 0};
    BoolPrefsProperty _isFirstLaunch{"is_first_launch", true};
    BoolPrefsProperty _wasDecorationTutorialShown{"was_decoration_tutorial_shown", false};
    BoolPrefsProperty _wasFridgeTutorialShown{"was_fridge_tutorial_shown", false};
    ShopEquippedItems _currentShopEquippedItems = ShopEquippedItems::LoadData();
};

}  // namespace julienne
