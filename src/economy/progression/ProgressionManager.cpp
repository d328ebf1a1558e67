/*
 * Fills a reward bar level by level and lets the current reward be bought or skipped. The bar
 * value and reward index are kept in the player's statistics, while the reward lists and fill
 * rates sit in this asset and can be replaced from a JSON record. A purchase goes through the shop
 * manager and, on success, empties the bar and equips the item; a skip moves the index and empties
 * the bar.
 */
#include "economy/progression/ProgressionManager.h"

#include "economy/shop/ShopManager.h"
#include "engine/serialization/Json.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameSettings.h"

namespace julienne {

bool ProgressionSettingsInfo::TryGetProgressionSettings(int rewardNumber, ProgressionSettings& outProgressionSettings) {
    if (!progressionSettings || progressionSettings->empty()) return false;
    // Stable, so entries with equal starts keep their listed order; the `>=` below then lets the
    // last of them win.
    std::stable_sort(progressionSettings->begin(), progressionSettings->end(),
                     [](const auto& a, const auto& b) { return a.startRewardNumber < b.startRewardNumber; });
    ProgressionSettings candidate = progressionSettings->front();
    for (const ProgressionSettings& entry : *progressionSettings) {
        // With starts 0, 3 and 8, reward 5 moves the candidate from 0 to 3 and stops there. With
        // starts 2 and 5, reward 1 matches nothing and keeps the front entry, 2.
        if (entry.startRewardNumber >= candidate.startRewardNumber && entry.startRewardNumber <= rewardNumber) {
            candidate = entry;
        }
    }
    outProgressionSettings = candidate;
    return true;
}

void ProgressionManager::Fields(Archive& archive) {
    archive("mainItemInfos", mainItemInfos)("cycleItemInfos", cycleItemInfos)(
        "progressionPerLevel", progressionPerLevel)("progressionSettingsInfo", progressionSettingsInfo)(
        "progressionSettingsInfoSerializedString", progressionSettingsInfoSerializedString);
}

int ProgressionManager::CurrentProgressionItemIndex() const {
    return StatisticsManager::Instance()->CurrentProgressionItemIndex().Value();
}

void ProgressionManager::SetCurrentProgressionItemIndex(int index) {
    StatisticsManager::Instance()->CurrentProgressionItemIndex().Set(index);
}

float ProgressionManager::CurrentProgressionValue() const {
    return StatisticsManager::Instance()->CurrentProgressionValue().Value();
}

void ProgressionManager::SetCurrentProgressionValue(float value) {
    StatisticsManager::Instance()->CurrentProgressionValue().Set(std::clamp(value, 0.0f, 1.0f));
}

float ProgressionManager::ProgressionPerLevel() {
    ProgressionSettings settings;
    // This lookup may reorder the settings list, which is why the getter is not const.
    if (progressionSettingsInfo.TryGetProgressionSettings(CurrentProgressionItemIndex(), settings)) {
        return settings.progressionPerLevel;
    }
    return GameSettings::Instance().progressionPerLevel;
}

bool ProgressionManager::TryGetCurrentItemInfo(ItemInfo& itemInfo, float& previousProgressionValue,
                                               float& currentProgressionValue) {
    // Both bar values are filled in even when there is no current item and the call returns false.
    previousProgressionValue = _previousProgressionValue;
    currentProgressionValue = CurrentProgressionValue();
    return TryGetCurrentItemInfo(itemInfo);
}

bool ProgressionManager::TryGetCurrentItemInfo(ItemInfo& itemInfo) {
    const std::optional<ItemInfo> current =
        RewardLists::Current(mainItemInfos, cycleItemInfos, CurrentProgressionItemIndex());
    // Without a current reward the caller's record is reset, so it cannot keep an earlier one.
    itemInfo = current.value_or(ItemInfo{});
    return current.has_value();
}

void ProgressionManager::TryPurchaseItem(const ItemInfo& itemInfo, std::function<void(bool)> callback) {
    // The setter clamps to exactly 1, so a full bar passes this comparison without a tolerance.
    if (CurrentProgressionValue() < 1.0f || !itemInfo.shopItem) {
        if (callback) callback(false);
        return;
    }
    ShopManager::Instance().Buy(
        *itemInfo.shopItem, itemInfo.costValue.get(),
        [item = itemInfo.shopItem, callback = std::move(callback)](const PurchaseResult& result) {
            const bool ok = result.purchaseResultState == PurchaseResult::PurchaseResultState::OK;
            if (ok) {
                // The bar and the equipped item are updated before the callback runs, so it
                // already sees the new state. The reward index is left alone here, and any result
                // other than OK keeps the bar full for another try.
                ProgressionManager::Instance().SetCurrentProgressionValue(0);
                StatisticsManager::Instance()->CurrentShopEquippedItems().EquipItem(item->CurrentItemType(),
                                                                                    item->contentKey);
            }
            if (callback) callback(ok);
        });
}

void ProgressionManager::TryPurchaseCurrentItem(std::function<void(bool)> callback) {
    ItemInfo info;
    if (TryGetCurrentItemInfo(info)) return TryPurchaseItem(info, std::move(callback));
    if (callback) callback(false);
}

void ProgressionManager::SkipItemPurchase(const ItemInfo& itemInfo) {
    const std::optional<int> index =
        RewardLists::IndexAfterSkip(mainItemInfos, cycleItemInfos, itemInfo, CurrentProgressionItemIndex());
    // With no index to move to, the bar keeps its value too.
    if (!index) return;
    SetCurrentProgressionItemIndex(*index);
    SetCurrentProgressionValue(0);
}

void ProgressionManager::SkipCurrentItemPurchase() {
    ItemInfo info;
    if (TryGetCurrentItemInfo(info)) SkipItemPurchase(info);
}

void ProgressionManager::IncreaseProgression() {
    // Saved before the write, so that the pair describes one step of the bar. From 0.9 with a rate
    // of 0.25 the sum is 1.15, which the setter stores as 1; the excess is not carried over to the
    // next reward.
    _previousProgressionValue = CurrentProgressionValue();
    SetCurrentProgressionValue(CurrentProgressionValue() + ProgressionPerLevel());
}

void ProgressionManager::ApplyRemotes(const ProgressionSettingsInfo& info) {
    // A record without fill rates is ignored as a whole, so the reward lists in it are not applied
    // either and the present ones stay.
    if (!info.progressionSettings || info.progressionSettings->empty()) return;
    progressionSettingsInfo = info;
    mainItemInfos = RewardLists::Resolve(info.mainItemInfos.value_or(std::vector<RewardInfoSerialized>{}));
    cycleItemInfos = RewardLists::Resolve(info.cycleItemInfos.value_or(std::vector<RewardInfoSerialized>{}));
}

void ProgressionManager::Serialize() {
    auto keys = [](const std::vector<ItemInfo>& infos) {
        std::vector<ItemInfoSerialized> out;
        for (const ItemInfo& info : infos) out.push_back(ItemInfoSerialized::Create(info));
        return out;
    };
    // The key lists are refreshed from the live rewards first, because the text is written from
    // `progressionSettingsInfo` and would otherwise carry whatever lists it held before.
    progressionSettingsInfo.mainItemInfos = keys(mainItemInfos);
    progressionSettingsInfo.cycleItemInfos = keys(cycleItemInfos);
    progressionSettingsInfoSerializedString = Json::Write(progressionSettingsInfo);
}

void ProgressionManager::Deserialize() {
    ProgressionSettingsInfo info;
    // Looks at `parsed` alone, so any text that parsed goes on to `ApplyRemotes`, whose own check
    // decides whether it is taken. Text that did not parse leaves the current settings in place.
    if (const JsonResult result = Json::Read(progressionSettingsInfoSerializedString, info); !result.parsed) {
        Log::Warning("progressionSettingsInfoSerializedString is not JSON of its record ({})", result.Describe());
        return;
    }
    ApplyRemotes(info);
}

}  // namespace julienne
