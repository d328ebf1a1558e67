#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/prefs/PrefsProperty.h"
#include "foundation/singleton/AssetSingleton.h"
#include "foundation/util/WeightIndex.h"

namespace julienne {

class ShopItemBase;

NAMED_ENUM(RewardType, Default = 1, Epic = 3);

/// One prize card: what it gives and its chance in a weighted pick.
struct RewardCustomerReward : IWeightObject {
    RewardType rewardType = RewardType::Default;
    float weight = 1;
    std::shared_ptr<ShopItemBase> showItem;

    float Weight() const override { return weight; }
    void Fields(Archive& archive) { archive("rewardType", rewardType)("weight", weight)("showItem", showItem); }
};

/// The prizes that apply from one reward number on.
struct CustomerRewardSettings {
    int startRewardNumber = 0;
    /// One weight per card opening; the opening drawn by weight reveals the epic prize.
    std::vector<WeightIndex> epicRewardsWeights = WeightIndex::Create(3);
    std::vector<RewardCustomerReward> rewardCustomerRewards;

    void Fields(Archive& archive) {
        archive("startRewardNumber", startRewardNumber)("epicRewardsWeights", epicRewardsWeights)(
            "rewardCustomerRewards", rewardCustomerRewards);
    }
};

struct CustomerRewardSettingsInfo {
    int seed = 0;
    std::vector<CustomerRewardSettings> settings;

    /// The entry with the greatest start not above `indexNumber`, else the smallest; sorts in place.
    bool TryGetRewardSettings(int indexNumber, CustomerRewardSettings*& outSettings);

    void Fields(Archive& archive) { archive("seed", seed)("settings", settings); }
};

/// The remote and editing forms, with the content key of each prize's item.
struct RewardCustomerRewardSerialized {
    RewardType rewardType = RewardType::Default;
    float weight = 1;
    std::string showItemKey;

    std::optional<RewardCustomerReward> Create(const std::vector<std::shared_ptr<ShopItemBase>>& shopItems) const;
    static RewardCustomerRewardSerialized CreateSerialized(const RewardCustomerReward& reward);
    void Fields(Archive& archive) { archive("rewardType", rewardType)("weight", weight)("showItemKey", showItemKey); }
};

struct CustomerRewardSettingsSerialized {
    int startRewardNumber = 0;
    std::optional<std::vector<WeightIndex>> epicRewardsWeights;
    std::vector<RewardCustomerRewardSerialized> rewardCustomerRewards;

    /// An entry without epic weights reveals the epic prize at the first opening.
    CustomerRewardSettings Create(const std::vector<std::shared_ptr<ShopItemBase>>& shopItems) const;
    static CustomerRewardSettingsSerialized CreateSerialized(const CustomerRewardSettings& setting);
    void Fields(Archive& archive) {
        archive("startRewardNumber", startRewardNumber)("epicRewardsWeights", epicRewardsWeights)(
            "rewardCustomerRewards", rewardCustomerRewards);
    }
};

struct CustomerRewardSettingsInfoSerialized {
    int seed = 0;
    std::optional<std::vector<CustomerRewardSettingsSerialized>> settings;

    CustomerRewardSettingsInfo Create(const std::vector<std::shared_ptr<ShopItemBase>>& shopItems) const;
    static CustomerRewardSettingsInfoSerialized CreateSerialized(const CustomerRewardSettingsInfo& info);
    void Fields(Archive& archive) { archive("seed", seed)("settings", settings); }
};

/// The reward customer's prize cards: one special prize (an item not yet owned, or else an epic coins prize) and
/// ordinary ones, drawn from a seed and a persisted reward number so that a given number always gives the same
/// prizes; the card order is shuffled apart from that.
class RewardCustomerManager final : public AssetSingleton<RewardCustomerManager> {
public:
    IntPrefsProperty& CurrentRewardNumber();

    /// Seeds the shared generator with seed + reward number, draws, and on success moves the number on.
    bool TryGetRewards(int count, std::vector<RewardCustomerReward>& outRewardCustomerReward,
                       std::vector<WeightIndex>*& epicRewardsWeights);
    /// The draw itself, without seeding or counting.
    bool TryGetRewards(int count, int rewardNumber, std::vector<RewardCustomerReward>& outRewardCustomerReward,
                       std::vector<WeightIndex>*& epicRewardsWeights);

    /// Taken when its settings list is present and not empty.
    void ApplyRemotes(const CustomerRewardSettingsInfoSerialized& customerRewardSettingsInfoSerialized);
    void Serialize();
    void Deserialize();

    void OnInstanceCreated() override;
    void Fields(Archive& archive) override;

    std::vector<RewardCustomerReward> rewardCustomerRewards;
    CustomerRewardSettingsInfo customerRewardSettingsInfo;
    std::string recipeCustomerSerializedString;

private:
    std::unique_ptr<IntPrefsProperty> _currentRewardNumber;
};

}  // namespace julienne
