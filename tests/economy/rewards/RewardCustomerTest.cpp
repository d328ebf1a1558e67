/*
 * Checks how the reward customer draws a set of prizes. A running reward number selects the
 * settings entry and fixes the draw, so setting the number back repeats the same prizes, and it
 * moves on only when a draw succeeds. A draw contains a special prize, from which skins already
 * owned are left out, and fails if there is none to give. Remote settings replace the present ones
 * only if they bring entries.
 */
#include "economy/EconomyFixture.h"
#include "economy/rewards/RewardCustomerManager.h"

namespace julienne {
namespace {

class RewardCustomerTest : public EconomyTest {
protected:
    RewardCustomerManager& Manager() { return RewardCustomerManager::Instance(); }
    static RewardCustomerReward Prize(RewardType type, std::shared_ptr<ShopItemBase> item, float weight = 1) {
        RewardCustomerReward reward;
        reward.rewardType = type;
        reward.weight = weight;
        reward.showItem = std::move(item);
        return reward;
    }
    // A multiset ignores the order of the prizes but keeps duplicates, so drawing the same coins
    // pack twice is not mistaken for drawing it once.
    static std::multiset<std::string> Keys(const std::vector<RewardCustomerReward>& rewards) {
        std::multiset<std::string> keys;
        for (const auto& reward : rewards) keys.insert(reward.showItem->AssetKey());
        return keys;
    }
};

TEST_F(RewardCustomerTest, TheEntryOfARewardNumberIsTheLastStartedOneElseTheFirst) {
    CustomerRewardSettingsInfo info;
    for (int start : {10, 0, 5}) info.settings.push_back({start, WeightIndex::Create(3), {}});
    CustomerRewardSettings* entry = nullptr;
    // The starts are stored as 10, 0, 5, so the search cannot lean on their order. Number 9 is
    // past 5 but short of 10 and gets 5; 99 is past them all and gets 10.
    for (const auto& [number, start] :
         std::vector<std::pair<int, int>>{{0, 0}, {4, 0}, {5, 5}, {9, 5}, {10, 10}, {99, 10}}) {
        ASSERT_TRUE(info.TryGetRewardSettings(number, entry));
        EXPECT_EQ(entry->startRewardNumber, start) << number;
    }
    info.settings = {{3, {}, {}}, {8, {}, {}}};
    // Number 0 lies before both starts, 3 and 8, so the first entry stands in. Only an empty list
    // leaves nothing to return.
    ASSERT_TRUE(info.TryGetRewardSettings(0, entry));
    EXPECT_EQ(entry->startRewardNumber, 3);
    info.settings.clear();
    EXPECT_FALSE(info.TryGetRewardSettings(0, entry));
}

TEST_F(RewardCustomerTest, TheSameNumberDrawsTheSamePrizesAndMovesOnlyOnSuccess) {
    std::vector<RewardCustomerReward> first, second;
    std::vector<WeightIndex>* weights = nullptr;
    ASSERT_TRUE(Manager().TryGetRewards(3, first, weights));
    EXPECT_EQ(Manager().CurrentRewardNumber().Value(), 1);
    ASSERT_NE(weights, nullptr);
    EXPECT_EQ(weights->size(), 3u);
    // The first draw moved the number to 1. Going back to 0 must give the same prizes again, which
    // would fail if the draw used any randomness not tied to the number.
    Manager().CurrentRewardNumber().Set(0);
    ASSERT_TRUE(Manager().TryGetRewards(3, second, weights));
    EXPECT_EQ(Keys(first), Keys(second));
    // One special prize (a skin not yet owned), the rest ordinary.
    int special = 0;
    for (const auto& reward : first) special += reward.showItem->CurrentItemType() != ItemType::Coins;
    EXPECT_EQ(special, 1);
}

TEST_F(RewardCustomerTest, OwnedSkinsLeaveTheEpicCoinsPrizeAndWithoutOneTheDrawFails) {
    auto& entry = Manager().customerRewardSettingsInfo.settings;
    entry = {{0,
              WeightIndex::Create(3),
              {Prize(RewardType::Default, Item("coins_50")), Prize(RewardType::Epic, Item("coins_400")),
               Prize(RewardType::Epic, Item("knife_fillet"))}}};
    Item("knife_fillet")->Open(OpenItemMethodType::Free);
    std::vector<RewardCustomerReward> rewards;
    std::vector<WeightIndex>* weights = nullptr;
    // The fillet knife is owned, so coins_400 is the one special prize left. Asking for a single
    // prize must give it and not coins_50: the special prize takes its place before the ordinary
    // ones.
    ASSERT_TRUE(Manager().TryGetRewards(1, rewards, weights));
    EXPECT_EQ(Keys(rewards), std::multiset<std::string>{"coins_400"});

    // Removes coins_400, which leaves ordinary coins and an owned knife. Without a special prize
    // the whole draw fails instead of giving ordinary prizes only.
    entry[0].rewardCustomerRewards.erase(entry[0].rewardCustomerRewards.begin() + 1);
    const int number = Manager().CurrentRewardNumber().Value();
    EXPECT_FALSE(Manager().TryGetRewards(3, rewards, weights));
    // The list still held coins_400 from the draw before, so a failed draw has to clear it, and
    // the number stays where it was.
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(Manager().CurrentRewardNumber().Value(), number);
}

TEST_F(RewardCustomerTest, TheRemoteRecordNeedsSettingsAndGivesAnEntryWithoutWeightsTheFirstOpening) {
    const std::string fillet = Item("knife_fillet")->contentKey;
    const std::string coins = Item("coins_400")->contentKey;
    const std::string text = R"({"seed":5,"settings":[{"startRewardNumber":0,"epicRewardsWeights":[],)"
                             R"("rewardCustomerRewards":[{"rewardType":3,"weight":2,"showItemKey":")" +
                             fillet + R"("},{"rewardType":1,"weight":1,"showItemKey":")" + coins +
                             R"("},{"rewardType":1,"weight":1,"showItemKey":"404"}]}]})";
    // A record without entries is refused whole: its seed 9 is not taken either, and 7340 stays.
    Manager().ApplyRemotes(*Json::Parse<CustomerRewardSettingsInfoSerialized>(R"({"seed":9,"settings":[]})"));
    EXPECT_EQ(Manager().customerRewardSettingsInfo.seed, 7340);
    Manager().ApplyRemotes(*Json::Parse<CustomerRewardSettingsInfoSerialized>(text));
    const CustomerRewardSettingsInfo& info = Manager().customerRewardSettingsInfo;
    EXPECT_EQ(info.seed, 5);
    ASSERT_EQ(info.settings.size(), 1u);
    // Three prizes came in, and the one whose key names no item was dropped.
    EXPECT_EQ(info.settings[0].rewardCustomerRewards.size(), 2u);
    // The record's list of weights is empty, so one for index 0 is put in; the choice below would
    // otherwise have nothing to pick from.
    ASSERT_EQ(info.settings[0].epicRewardsWeights.size(), 1u);
    EXPECT_EQ(info.settings[0].epicRewardsWeights[0].index, 0);
    std::vector<RewardCustomerReward> rewards;
    std::vector<WeightIndex>* weights = nullptr;
    ASSERT_TRUE(Manager().TryGetRewards(3, rewards, weights));
    // With a single weight there is one possible outcome, so this cannot fail by chance.
    EXPECT_EQ(ArrayRandomExtension::RandomObjectWithWeights(*weights).index, 0);
}

}  // namespace
}  // namespace julienne
