#include "foundation/profile/StatisticsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Service.h"
#include "foundation/kit/BraskKitManager.h"

namespace julienne {

namespace {

/// Stops at the ends of the int's range rather than overflowing.
int Plus(int balance, std::int64_t amount) {
    const std::int64_t sum = std::int64_t{balance} + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

struct ProfileEvents {
    Event<int> coinsButton;
};

}  // namespace

Event<int>& StatisticsManager::OnCoinsButton() { return Service<ProfileEvents>().coinsButton; }

void StatisticsManager::AddCoins(int amount, const std::string& place) {
    BraskKitManager::TrackSoftIncome(amount, _coinsCount.Value(), place);
    _coinsCount.Set(Plus(_coinsCount.Value(), amount));
}

void StatisticsManager::RemoveCoins(int amount, const std::string& place) {
    BraskKitManager::TrackSoftOutcome(amount, _coinsCount.Value(), place);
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
    _coinsCount.Set(Plus(_coinsCount.Value(), kButtonAmount));
    OnCoinsButton().Raise(kButtonAmount);
}

void StatisticsManager::AddGemsButton() { _gemsCount.Set(Plus(_gemsCount.Value(), kButtonAmount)); }

}  // namespace julienne
