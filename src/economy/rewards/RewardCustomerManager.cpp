/*
 * Chooses the prizes for a reward customer from settings that change with the number of rewards
 * already given. The public draw reads the stored reward number, seeds Random with it and hands
 * over to the overload that picks the settings, builds two pools and draws from them; the number
 * rises only after success. The serialized records mirror the settings with item keys in place of
 * item pointers. Remote data and the stored JSON string both arrive through ApplyRemotes, which
 * resolves those keys against the shop's items.
 */
#include "economy/rewards/RewardCustomerManager.h"

#include <algorithm>

#include "economy/items/ShopItemBase.h"
#include "economy/shop/ShopManager.h"
#include "engine/serialization/Json.h"
#include "foundation/util/ArrayExtention.h"

namespace julienne {

bool CustomerRewardSettingsInfo::TryGetRewardSettings(int indexNumber, CustomerRewardSettings*& outSettings) {
    outSettings = nullptr;
    if (settings.empty()) return false;
    // The member list itself is reordered, and the pointer handed out refers into it, so it holds
    // only until the list changes. A stable sort keeps entries with equal start numbers in their
    // given order.
    std::stable_sort(settings.begin(), settings.end(),
                     [](const auto& a, const auto& b) { return a.startRewardNumber < b.startRewardNumber; });
    // The lowest start is the fallback when the number lies below every start: with starts 5 and
    // 10, number 3 uses the entry of 5.
    outSettings = &settings.front();
    for (CustomerRewardSettings& entry : settings) {
        // The last entry that has started wins. With starts 0, 5 and 10, number 7 selects 5. Since
        // equal starts pass the first test, the later of two equal entries is taken.
        if (entry.startRewardNumber >= outSettings->startRewardNumber && entry.startRewardNumber <= indexNumber) {
            outSettings = &entry;
        }
    }
    return true;
}

std::optional<RewardCustomerReward> RewardCustomerRewardSerialized::Create(
    const std::vector<std::shared_ptr<ShopItemBase>>& shopItems) const {
    const auto item = std::find_if(shopItems.begin(), shopItems.end(), [&](const auto& candidate) {
        return candidate && candidate->contentKey == showItemKey;
    });
    // An unknown key gives no reward at all, so a reward made here has an item.
    if (item == shopItems.end()) return std::nullopt;
    RewardCustomerReward reward;
    reward.rewardType = rewardType;
    reward.weight = weight;
    reward.showItem = *item;
    return reward;
}

RewardCustomerRewardSerialized RewardCustomerRewardSerialized::CreateSerialized(const RewardCustomerReward& reward) {
    return {reward.rewardType, reward.weight, reward.showItem ? reward.showItem->contentKey : ""};
}

CustomerRewardSettings CustomerRewardSettingsSerialized::Create(
    const std::vector<std::shared_ptr<ShopItemBase>>& shopItems) const {
    CustomerRewardSettings setting;
    setting.startRewardNumber = startRewardNumber;
    // The screen picks an opening from these weights, so there must be one.
    setting.epicRewardsWeights = epicRewardsWeights && !epicRewardsWeights->empty()
                                     ? *epicRewardsWeights
                                     : std::vector<WeightIndex>{WeightIndex(0, 1.0f)};
    for (const RewardCustomerRewardSerialized& reward : rewardCustomerRewards) {
        // Rewards whose item is unknown are left out, and the rest of the setting is still used.
        if (std::optional<RewardCustomerReward> made = reward.Create(shopItems)) {
            setting.rewardCustomerRewards.push_back(*made);
        }
    }
    return setting;
}

CustomerRewardSettingsSerialized CustomerRewardSettingsSerialized::CreateSerialized(
    const CustomerRewardSettings& setting) {
    CustomerRewardSettingsSerialized record;
    record.startRewardNumber = setting.startRewardNumber;
    record.epicRewardsWeights = setting.epicRewardsWeights;
    for (const RewardCustomerReward& reward : setting.rewardCustomerRewards) {
        record.rewardCustomerRewards.push_back(RewardCustomerRewardSerialized::CreateSerialized(reward));
    }
    return record;
}

CustomerRewardSettingsInfo CustomerRewardSettingsInfoSerialized::Create(
    const std::vector<std::shared_ptr<ShopItemBase>>& shopItems) const {
    CustomerRewardSettingsInfo info;
    info.seed = seed;
    // An absent list gives an info without settings, for which TryGetRewardSettings returns false.
    if (settings) {
        for (const CustomerRewardSettingsSerialized& setting : *settings)
            info.settings.push_back(setting.Create(shopItems));
    }
    return info;
}

CustomerRewardSettingsInfoSerialized CustomerRewardSettingsInfoSerialized::CreateSerialized(
    const CustomerRewardSettingsInfo& info) {
    CustomerRewardSettingsInfoSerialized record;
    record.seed = info.seed;
    // Makes the list present even when there are no settings, so the record tells an empty list
    // from an absent one.
    record.settings.emplace();
    for (const CustomerRewardSettings& setting : info.settings) {
        record.settings->push_back(CustomerRewardSettingsSerialized::CreateSerialized(setting));
    }
    return record;
}

void RewardCustomerManager::Fields(Archive& archive) {
    archive("rewardCustomerRewards", rewardCustomerRewards)("customerRewardSettingsInfo", customerRewardSettingsInfo)(
        "recipeCustomerSerializedString", recipeCustomerSerializedString);
}

void RewardCustomerManager::OnInstanceCreated() {
    AssetSingleton::OnInstanceCreated();
    _currentRewardNumber = std::make_unique<IntPrefsProperty>("current_reward_number", 0);
}

IntPrefsProperty& RewardCustomerManager::CurrentRewardNumber() {
    // Covers a call made before OnInstanceCreated. Both places must use the same key, or the count
    // would be split between two stored values.
    if (!_currentRewardNumber) _currentRewardNumber = std::make_unique<IntPrefsProperty>("current_reward_number", 0);
    return *_currentRewardNumber;
}

bool RewardCustomerManager::TryGetRewards(int count, std::vector<RewardCustomerReward>& outRewardCustomerReward,
                                          std::vector<WeightIndex>*& epicRewardsWeights) {
    // The number is read once and used for the seed, the choice of settings and the new stored
    // value. With seed 100 and number 5 the draw is seeded with 105, and the next successful one
    // with 106.
    const int rewardNumber = CurrentRewardNumber().Value();
    // The sum wraps at 32 bits.
    Random::Seed(
        static_cast<int>(static_cast<unsigned>(customerRewardSettingsInfo.seed) + static_cast<unsigned>(rewardNumber)));
    if (!TryGetRewards(count, rewardNumber, outRewardCustomerReward, epicRewardsWeights)) {
        // A failed draw leaves the number unchanged, so the next attempt uses the same seed and
        // settings.
        outRewardCustomerReward.clear();
        return false;
    }
    CurrentRewardNumber().Set(rewardNumber + 1);
    return true;
}

bool RewardCustomerManager::TryGetRewards(int count, int rewardNumber,
                                          std::vector<RewardCustomerReward>& outRewardCustomerReward,
                                          std::vector<WeightIndex>*& epicRewardsWeights) {
    outRewardCustomerReward.clear();
    epicRewardsWeights = nullptr;
    CustomerRewardSettings* settings = nullptr;
    if (!customerRewardSettingsInfo.TryGetRewardSettings(rewardNumber, settings)) return false;
    // This points into the stored settings, so it must not be kept past the next ApplyRemotes. It
    // is set before the pools are checked, so it can be non-null even when the result is false;
    // callers should go by the result.
    epicRewardsWeights = &settings->epicRewardsWeights;
    const auto isCoins = [](const RewardCustomerReward& reward) {
        return reward.showItem && reward.showItem->CurrentItemType() == ItemType::Coins;
    };
    std::vector<RewardCustomerReward> special, ordinary;
    for (const RewardCustomerReward& reward : settings->rewardCustomerRewards) {
        // The special pool takes unopened items of any rarity, coins excepted.
        if (reward.showItem && !isCoins(reward) && !reward.showItem->IsOpen()) special.push_back(reward);
    }
    // Once there is no unopened item left, epic coin rewards take over the special place.
    if (special.empty()) {
        for (const RewardCustomerReward& reward : settings->rewardCustomerRewards) {
            if (isCoins(reward) && reward.rewardType == RewardType::Epic) special.push_back(reward);
        }
    }
    for (const RewardCustomerReward& reward : settings->rewardCustomerRewards) {
        // The ordinary pool goes by rarity alone. It may include items already open, and an
        // unopened default item can be in both pools.
        if (reward.rewardType == RewardType::Default) ordinary.push_back(reward);
    }
    // Both pools are required, even for a count of 1 that would draw only from the special one.
    if (special.empty() || ordinary.empty()) return false;
    std::vector<RewardCustomerReward> drawn;
    // One special prize is drawn whatever the count, so a count of 4 gives one special and three
    // ordinary, and a count of 0 still gives one.
    drawn.push_back(ArrayRandomExtension::RandomObjectWithWeights(special));
    for (int i = 1; i < count; ++i) drawn.push_back(ArrayRandomExtension::RandomObjectWithWeights(ordinary));
    // Without the shuffle the special prize would always be first.
    outRewardCustomerReward = ArrayExtention::ShuffleList(drawn);
    return true;
}

void RewardCustomerManager::ApplyRemotes(const CustomerRewardSettingsInfoSerialized& record) {
    // An absent or empty list changes nothing, not even the seed, so the settings in use stay in
    // force.
    if (!record.settings || record.settings->empty()) return;
    // Replaces the seed and all settings together. The reward number is kept, so the new settings
    // are entered at the player's present count.
    customerRewardSettingsInfo = record.Create(ShopManager::Instance().ShopItems());
}

void RewardCustomerManager::Serialize() {
    recipeCustomerSerializedString =
        Json::Write(CustomerRewardSettingsInfoSerialized::CreateSerialized(customerRewardSettingsInfo));
}

void RewardCustomerManager::Deserialize() {
    CustomerRewardSettingsInfoSerialized record;
    // On a parse failure the settings in use stay, and a partly filled record is thrown away.
    if (const JsonResult result = Json::Read(recipeCustomerSerializedString, record); !result.parsed) {
        Log::Warning("recipeCustomerSerializedString is not JSON of its record ({})", result.Describe());
        return;
    }
    ApplyRemotes(record);
}

}  // namespace julienne
