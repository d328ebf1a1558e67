#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "economy/progression/RewardInfo.h"
#include "foundation/singleton/AssetSingleton.h"

namespace julienne {

/// The bar fraction added per level from one reward index on.
struct ProgressionSettings {
    int startRewardNumber = 0;
    float progressionPerLevel = 0;
    void Fields(Archive& archive) {
        archive("startRewardNumber", startRewardNumber)("progressionPerLevel", progressionPerLevel);
    }
};

/// Fill rates by reward index and, in the remote form, the reward lists by key.
struct ProgressionSettingsInfo {
    std::optional<std::vector<ProgressionSettings>> progressionSettings;
    std::optional<std::vector<RewardInfoSerialized>> mainItemInfos;
    std::optional<std::vector<RewardInfoSerialized>> cycleItemInfos;

    /// The entry with the greatest start not above `rewardNumber`, else the smallest; sorts the list in place.
    bool TryGetProgressionSettings(int rewardNumber, ProgressionSettings& outProgressionSettings);

    void Fields(Archive& archive) {
        archive("progressionSettings", progressionSettings)("mainItemInfos", mainItemInfos)("cycleItemInfos",
                                                                                            cycleItemInfos);
    }
};

/// The skin bar: it fills a little after every level, and when full the current reward can be taken or skipped.
/// The bar and the reward index live in the player profile.
class ProgressionManager final : public AssetSingleton<ProgressionManager> {
public:
    using ItemInfo = RewardInfo;
    /// An entry of the remote reward lists: the item's content key and the cost's key.
    using ItemInfoSerialized = RewardInfoSerialized;

    int CurrentProgressionItemIndex() const;
    void SetCurrentProgressionItemIndex(int index);
    float CurrentProgressionValue() const;
    /// Stored clamped to 0..1.
    void SetCurrentProgressionValue(float value);
    float PreviousProgressionValue() const { return _previousProgressionValue; }
    void SetPreviousProgressionValue(float value) { _previousProgressionValue = value; }
    /// The fraction one level adds now: the fill-rate entry of the reward index, else the game settings' rate.
    float ProgressionPerLevel();

    bool TryGetCurrentItemInfo(ItemInfo& itemInfo, float& previousProgressionValue, float& currentProgressionValue);
    bool TryGetCurrentItemInfo(ItemInfo& itemInfo);
    /// With a full bar, buys the reward; on OK empties the bar, equips the item and calls back true. The result may
    /// arrive later (a rewarded video) and still pays.
    void TryPurchaseItem(const ItemInfo& itemInfo, std::function<void(bool)> callback);
    void TryPurchaseCurrentItem(std::function<void(bool)> callback);
    void SkipItemPurchase(const ItemInfo& itemInfo);
    void SkipCurrentItemPurchase();
    void IncreaseProgression();
    bool TryFindItemsToOpen(const std::vector<ItemInfo>& itemInfos, std::vector<ItemInfo>& itemsInfosToOpen) const {
        return RewardLists::TryFindToOpen(itemInfos, itemsInfosToOpen);
    }

    /// Taken when its fill-rate list is present and not empty; the reward lists are then rebuilt from it (an absent
    /// list giving none).
    void ApplyRemotes(const ProgressionSettingsInfo& info);
    void Serialize();
    void Deserialize();

    void Fields(Archive& archive) override;

    std::vector<ItemInfo> mainItemInfos;
    std::vector<ItemInfo> cycleItemInfos;
    /// Kept in the asset; the game reads the fill-rate entries or the game settings instead.
    float progressionPerLevel = 0.25f;
    ProgressionSettingsInfo progressionSettingsInfo;
    std::string progressionSettingsInfoSerializedString;

private:
    float _previousProgressionValue = 0;
};

}  // namespace julienne
