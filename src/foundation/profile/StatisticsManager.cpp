/*
 * Checks the saved profile as it is made and then changes its currencies. The properties have
 * already read their keys when the constructor body runs, so it reports unreadable values and
 * pulls the level and the progression back into range. Currency changes go through a saturating
 * sum, and those made with a place are tracked first.
 */
#include "foundation/profile/StatisticsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Application.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/prefs/CustomPrefs.h"

namespace julienne {

namespace {

/// Far beyond any profile that was played, and far enough from the int's end to count on from.
constexpr int kMaxLevelNumber = 1'000'000'000;

/// Stops at the ends of the int's range rather than overflowing.
int Plus(int balance, std::int64_t amount) {
    // Widened before adding, since the sum of two ints can leave the int's range: 2,147,483,000
    // plus 1,000 is clamped to 2,147,483,647.
    const std::int64_t sum = std::int64_t{balance} + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A value of another type under one of the profile's keys reads as the default; say so, once.
void WarnIfDamaged(std::string_view key, bool isFloat) {
    // An absent key would also give back both defaults below and be taken for damage.
    if (!CustomPrefs::HasKey(key)) return;
    // Reads twice with different defaults. A readable 7 gives 7 and 7; an unreadable value gives 0
    // and 1, and the mismatch shows it.
    const bool readsAsStored = isFloat ? CustomPrefs::GetFloat(key, 0) == CustomPrefs::GetFloat(key, 1)
                                       : CustomPrefs::GetInt(key, 0) == CustomPrefs::GetInt(key, 1);
    if (!readsAsStored)
        Log::Warning("The stored \"{}\" is not a {}; the default is used", key, isFloat ? "number" : "whole number");
}

struct ProfileEvents {
    Event<int> coinsButton;
};

}  // namespace

StatisticsManager::StatisticsManager() {
    for (const IntPrefsProperty* value :
         {&_currentLevelNumber, &_coinsCount, &_gemsCount, &_currentProgressionItemIndex,
          &_currentSurpriseBoxRewardIndex, &_currentFryingPanQteIndex}) {
        WarnIfDamaged(value->CurrentPrefsKey(), false);
    }
    WarnIfDamaged(_currentProgressionValue.CurrentPrefsKey(), true);
    // Out of range, a damaged profile would overflow where the number is counted on from or shown as a percentage.
    if (const int level = _currentLevelNumber.Value(); level < 0 || level > kMaxLevelNumber) {
        Log::Warning("The stored level number {} is out of range; it is kept within 0 to {}", level, kMaxLevelNumber);
        // `Set` also writes the key, so the corrected number replaces the bad one in the store.
        _currentLevelNumber.Set(std::clamp(level, 0, kMaxLevelNumber));
    }
    // Written as a negated range because comparisons with NaN are false; `progression < 0 ||
    // progression > 1` would let NaN through.
    if (const float progression = _currentProgressionValue.Value(); !(progression >= 0 && progression <= 1)) {
        Log::Warning("The stored progression {} is out of range; it is kept within 0 to 1", progression);
        // 1.5 becomes 1 and -0.2 becomes 0, while NaN and both infinities restart at 0.
        _currentProgressionValue.Set(std::isfinite(progression) ? std::clamp(progression, 0.0f, 1.0f) : 0.0f);
    }
    // Booleans are stored as ints, hence the whole-number check.
    for (const BoolPrefsProperty* flag : {&_isFirstLaunch, &_wasDecorationTutorialShown, &_wasFridgeTutorialShown}) {
        WarnIfDamaged(flag->CurrentPrefsKey(), false);
    }
}

Event<int>& StatisticsManager::OnCoinsButton() { return Service<ProfileEvents>().coinsButton; }

void StatisticsManager::AddCoins(int amount, const std::string& place) {
    // Tracked before `Set`, because afterwards `Value()` would already hold the new balance.
    BraskKitManager::TrackSoftIncome(amount, _coinsCount.Value(), place);
    _coinsCount.Set(Plus(_coinsCount.Value(), amount));
}

void StatisticsManager::RemoveCoins(int amount, const std::string& place) {
    BraskKitManager::TrackSoftOutcome(amount, _coinsCount.Value(), place);
    // Negated after widening: the lowest int has no positive counterpart in an int.
    _coinsCount.Set(Plus(_coinsCount.Value(), -std::int64_t{amount}));
}

void StatisticsManager::AddGems(int amount, const std::string& place) {
    BraskKitManager::TrackHardIncome(amount, _gemsCount.Value(), place);
    _gemsCount.Set(Plus(_gemsCount.Value(), amount));
}

void StatisticsManager::RemoveGems(int amount, const std::string& place) {
    BraskKitManager::TrackHardOutcome(amount, _gemsCount.Value(), place);
    _gemsCount.Set(Plus(_gemsCount.Value(), -std::int64_t{amount}));
}

void StatisticsManager::AddCoinsButton() {
    if (!Application::Current().isPlaying) return;
    _coinsCount.Set(Plus(_coinsCount.Value(), kButtonAmount));
    // Raised after `Set`, so a handler that reads the balance finds the coins already in it.
    OnCoinsButton().Raise(kButtonAmount);
}

void StatisticsManager::AddGemsButton() {
    if (Application::Current().isPlaying) _gemsCount.Set(Plus(_gemsCount.Value(), kButtonAmount));
}

}  // namespace julienne
