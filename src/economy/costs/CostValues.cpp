/*
 * Gives each kind of price its stored fields, its remote form and, for coins and rewarded videos,
 * the subscription that keeps its affordability current. Such a subscription is made in
 * `InitializeInternal`, reports through `FireOnPurchaseAbilityChange` and ends in
 * `ReleaseInternal`. Upgradable prices watch nothing and are computed on demand from the level.
 */
#include "economy/costs/CostValues.h"

#include <cmath>

#include "engine/serialization/Json.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "kit/BraskKit.h"

namespace julienne {

void CoinsCostValue::Fields(Archive& archive) {
    CostValue::Fields(archive);
    archive("coinsValue", coinsValue);
}

void CoinsCostValue::InitializeInternal() {
    // The callback captures `this`, so the subscription is kept in a member for `ReleaseInternal`
    // to end. A count equal to the price is enough to pay.
    _coinsChangeDisposable = StatisticsManager::Instance()->CoinsCount().Subscribe(
        this, [this](const int& count) { FireOnPurchaseAbilityChange(count >= coinsValue); });
}

void CoinsCostValue::ReleaseInternal() { _coinsChangeDisposable.Dispose(); }

bool CoinsCostValue::DeserializeInternal(std::string_view jsonData) {
    // Read into a separate record, so a refused text leaves `coinsValue` untouched.
    CoinsCostSerializedData data{coinsValue};
    if (!Json::Read(jsonData, data)) return false;
    coinsValue = data.coinsValue;
    return true;
}

std::string CoinsCostValue::SerializeInternal() const { return Json::Write(CoinsCostSerializedData{coinsValue}); }

void UpgradableCostValue::Fields(Archive& archive) {
    CostValue::Fields(archive);
    archive("maxLevel", maxLevel)("startCost", startCost)("finalCost", finalCost)("roundValue", roundValue)(
        "growCostCurve", growCostCurve);
}

int UpgradableCostValue::GetCost(int level) const {
    // These would otherwise divide by zero or take a remainder by zero, which gives NaN.
    if (maxLevel <= 0 || roundValue <= 0) return 0;
    const float t = static_cast<float>(level) / static_cast<float>(maxLevel);
    const float e = growCostCurve.Evaluate(t);
    const float v = static_cast<float>(startCost) + static_cast<float>(finalCost - startCost) * e;
    // With the default values and level 7, t is 0.14; where the curve also gives 0.14, v is 10 +
    // 990 * 0.14 = 148.6, the remainder by 5 is 3.6, and the price is 145.
    const float r = v - std::fmod(v, static_cast<float>(roundValue));
    return static_cast<int>(std::nearbyint(r));
}

bool UpgradableCostValue::DeserializeInternal(std::string_view jsonData) {
    Data data;
    if (!Json::Read(jsonData, data)) return false;
    if (!data.maxLevel || !data.startCost || !data.finalCost || !data.roundValue || !data.growCostCurve) return false;
    if (*data.maxLevel <= 0 || *data.roundValue <= 0 || data.growCostCurve->IsEmpty()) return false;
    // Assignment starts only after every check has passed, so a refusal never leaves a new
    // `maxLevel` beside an old `startCost`.
    maxLevel = *data.maxLevel;
    startCost = *data.startCost;
    finalCost = *data.finalCost;
    roundValue = *data.roundValue;
    growCostCurve = *data.growCostCurve;
    return true;
}

std::string UpgradableCostValue::SerializeInternal() const {
    return Json::Write(Data{maxLevel, startCost, finalCost, roundValue, growCostCurve});
}

void RewardedVideoCostValue::Fields(Archive& archive) {
    CostValue::Fields(archive);
    archive("adRewardedPlace", adRewardedPlace);
}

void RewardedVideoCostValue::InitializeInternal() {
    // All seven notices of the network (loaded, closed, expired, failed, shown, leaving, failed to play) come
    // through this one event; each makes the cost look again.
    _videoEvents = BraskKit::rewardedVideoEvents().Add(this, [this](RewardedVideoEvent) {
        // The notice's own value is ignored and the place is asked afresh; a notice that does not
        // change the answer for this place raises nothing.
        FireOnPurchaseAbilityChange(BraskKitManager::IsRewardedAvailable(adRewardedPlace));
    });
}

void RewardedVideoCostValue::ReleaseInternal() { _videoEvents.Dispose(); }

}  // namespace julienne
