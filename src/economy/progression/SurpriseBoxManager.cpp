/*
 * Keeps the two reward lists of the surprise box and runs purchases and skips against them. The
 * current reward is worked out on each request from the lists, the open state of their items and
 * the index held by StatisticsManager. Buying goes through ShopManager and ends in a callback,
 * while skipping only advances the index. Remote records and the stored JSON string both enter
 * through ApplyRemotes, so they pass the same checks.
 */
#include "economy/progression/SurpriseBoxManager.h"

#include "economy/shop/ShopManager.h"
#include "engine/serialization/Json.h"
#include "foundation/profile/StatisticsManager.h"

namespace julienne {

void SurpriseBoxManager::Fields(Archive& archive) {
    archive("mainRewardInfos", mainRewardInfos)("cycleRewardInfos", cycleRewardInfos)(
        "surpriseBoxSettingsSerializedString", surpriseBoxSettingsSerializedString);
}

int SurpriseBoxManager::CurrentRewardIndex() const {
    return StatisticsManager::Instance()->CurrentSurpriseBoxRewardIndex().Value();
}

void SurpriseBoxManager::SetCurrentRewardIndex(int index) {
    StatisticsManager::Instance()->CurrentSurpriseBoxRewardIndex().Set(index);
}

bool SurpriseBoxManager::TryGetCurrentRewardInfo(RewardInfo& rewardInfo) {
    const std::optional<RewardInfo> current =
        RewardLists::Current(mainRewardInfos, cycleRewardInfos, CurrentRewardIndex());
    // With nothing left to open the caller's reward is reset to an empty one, so no earlier value
    // stays in it.
    rewardInfo = current.value_or(RewardInfo{});
    return current.has_value();
}

void SurpriseBoxManager::TryPurchaseReward(const RewardInfo& rewardInfo, std::function<void(bool)> callback) {
    // A reward without an item fails at once through the callback. One without a cost still goes
    // to Buy, with a null cost pointer.
    if (!rewardInfo.shopItem) {
        if (callback) callback(false);
        return;
    }
    // The result may come after the popup has gone; the grant and the equip do not depend on it.
    ShopManager::Instance().Buy(
        *rewardInfo.shopItem, rewardInfo.costValue.get(),
        [item = rewardInfo.shopItem, callback = std::move(callback)](const PurchaseResult& result) {
            // The captured shared pointer keeps the item alive until the result comes, even if
            // ApplyRemotes replaces the lists meanwhile. The item is equipped before the callback
            // runs, so the callback already sees it equipped.
            const bool ok = result.purchaseResultState == PurchaseResult::PurchaseResultState::OK;
            if (ok) {
                StatisticsManager::Instance()->CurrentShopEquippedItems().EquipItem(item->CurrentItemType(),
                                                                                    item->contentKey);
            }
            if (callback) callback(ok);
        });
}

void SurpriseBoxManager::TryPurchaseCurrentReward(std::function<void(bool)> callback) {
    RewardInfo info;
    if (TryGetCurrentRewardInfo(info)) return TryPurchaseReward(info, std::move(callback));
    if (callback) callback(false);
}

void SurpriseBoxManager::SkipRewardPurchase(const RewardInfo& rewardInfo) {
    if (const std::optional<int> index =
            RewardLists::IndexAfterSkip(mainRewardInfos, cycleRewardInfos, rewardInfo, CurrentRewardIndex())) {
        // A purchase needs no such step, because an opened item drops out of the filtered list.
        // With A, B and C unopened and index 1 on B, opening B makes index 1 name C.
        SetCurrentRewardIndex(*index);
    }
}

void SurpriseBoxManager::SkipCurrentRewardPurchase() {
    RewardInfo info;
    if (TryGetCurrentRewardInfo(info)) SkipRewardPurchase(info);
}

void SurpriseBoxManager::ApplyRemotes(const SurpriseBoxSettings& settings) {
    if (!settings.mainRewardInfos || !settings.cycleRewardInfos) return;
    std::vector<RewardInfoSerialized> main, cycle;
    const auto gather = [](const auto& list, std::vector<RewardInfoSerialized>& out) {
        for (const auto& entry : list) {
            if (!entry || entry->shopItemKey.empty() || entry->costValueKey.empty()) return false;
            out.push_back(*entry);
        }
        return true;
    };
    // Both lists are checked in full before either is assigned, so a refused record leaves the
    // present lists as they were.
    if (!gather(*settings.mainRewardInfos, main) || !gather(*settings.cycleRewardInfos, cycle)) {
        Log::Warning("The remote surprise box has an entry without a key; it is refused");
        return;
    }
    // Entries with keys that match no asset are dropped here without refusing the record, so a
    // list can end up shorter or empty.
    mainRewardInfos = RewardLists::Resolve(main);
    cycleRewardInfos = RewardLists::Resolve(cycle);
}

void SurpriseBoxManager::Serialize() {
    SurpriseBoxSettings settings;
    auto keys = [](const std::vector<RewardInfo>& infos) {
        std::vector<std::optional<RewardInfoSerialized>> out;
        for (const RewardInfo& info : infos) out.push_back(info.Serialize());
        return out;
    };
    settings.mainRewardInfos = keys(mainRewardInfos);
    settings.cycleRewardInfos = keys(cycleRewardInfos);
    surpriseBoxSettingsSerializedString = Json::Write(settings);
}

void SurpriseBoxManager::Deserialize() {
    SurpriseBoxSettings settings;
    // A string that fails to parse leaves both lists untouched.
    if (const JsonResult result = Json::Read(surpriseBoxSettingsSerializedString, settings); !result.parsed) {
        Log::Warning("surpriseBoxSettingsSerializedString is not JSON of its record ({})", result.Describe());
        return;
    }
    ApplyRemotes(settings);
}

}  // namespace julienne
