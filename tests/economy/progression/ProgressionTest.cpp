/*
 * Checks how two reward sequences, the progression bar and the surprise box, choose, grant and
 * skip rewards. Both apply an index to the rewards that are not yet opened, so opening an item
 * shortens the list and can change the current reward while the index stays the same. Progression
 * also wants a full bar before it buys. The last test of each group applies remote records and
 * shows which are refused whole and which lose single entries.
 */
#include "economy/EconomyFixture.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/progression/SurpriseBoxManager.h"
#include "foundation/settings/GameSettings.h"

namespace julienne {
namespace {

class ProgressionTest : public EconomyTest {
protected:
    RewardInfo Reward(const char* item, const char* cost = "cost_free") { return {Item(item), Cost<CostValue>(cost)}; }
    ProgressionManager& Progression() { return ProgressionManager::Instance(); }
    std::string CurrentKey() {
        RewardInfo info;
        return Progression().TryGetCurrentItemInfo(info) ? info.shopItem->AssetKey() : "none";
    }
    // Expects the callback to have run before the call returns, for refusals as well as for
    // purchases. The optional tells a reported false from no report at all, which fails the test.
    bool Take() {
        std::optional<bool> taken;
        Progression().TryPurchaseCurrentItem([&](bool ok) { taken = ok; });
        EXPECT_TRUE(taken.has_value());
        return taken.value_or(false);
    }
};

TEST_F(ProgressionTest, TheBarFillsByTheRateOfTheRewardIndexAndStopsAtFull) {
    // The entries are not in order of their start, and the one that applies has the highest start
    // not above the index. Index 2 is still below 3 and gives 0.25; index 3 and the far later 40
    // give 0.5.
    Progression().progressionSettingsInfo.progressionSettings = std::vector<ProgressionSettings>{{3, 0.5f}, {0, 0.25f}};
    Progression().SetCurrentProgressionValue(0.9f);
    Progression().IncreaseProgression();
    // Either rate would carry the bar past full (0.9 + 0.25 = 1.15), so it is held at 1, while the
    // previous value keeps the 0.9 it started from.
    EXPECT_FLOAT_EQ(Progression().CurrentProgressionValue(), 1.0f);
    EXPECT_FLOAT_EQ(Progression().PreviousProgressionValue(), 0.9f);
    const std::pair<int, float> rates[] = {{0, 0.25f}, {2, 0.25f}, {3, 0.5f}, {40, 0.5f}};
    for (const auto& [index, rate] : rates) {
        Progression().SetCurrentProgressionItemIndex(index);
        EXPECT_FLOAT_EQ(Progression().ProgressionPerLevel(), rate) << index;
    }
    // Without entries the game settings' rate applies.
    Progression().progressionSettingsInfo.progressionSettings.reset();
    EXPECT_FLOAT_EQ(Progression().ProgressionPerLevel(), GameSettings::Instance().progressionPerLevel);
}

TEST_F(ProgressionTest, TakingOpensTheCurrentRewardAndSkippingMovesTheIndexAmongTheUnopened) {
    Progression().mainItemInfos = {Reward("knife_santoku"), Reward("knife_cleaver"), Reward("knife_bread")};
    Progression().cycleItemInfos = {Reward("tableware_picnic"), Reward("tableware_wooden")};
    EXPECT_EQ(CurrentKey(), "knife_santoku");

    Progression().SetCurrentProgressionValue(0.99f);
    EXPECT_FALSE(Take());  // not full: the shop is not asked
    EXPECT_FALSE(Item("knife_santoku")->IsOpen());

    Progression().SetCurrentProgressionValue(1);
    EXPECT_TRUE(Take());
    EXPECT_TRUE(Item("knife_santoku")->IsOpen());
    // A successful purchase empties the bar, so the next reward has to be earned from zero.
    EXPECT_FLOAT_EQ(Progression().CurrentProgressionValue(), 0);
    std::string equipped;
    Profile().CurrentShopEquippedItems().TryGetEquippedItem(ItemType::Knife, equipped);
    EXPECT_EQ(equipped, Item("knife_santoku")->contentKey);
    // The santoku is open now and drops out, which leaves the cleaver and the bread knife. The
    // same index 0 therefore points at the cleaver.
    EXPECT_EQ(CurrentKey(), "knife_cleaver");

    Progression().SetCurrentProgressionValue(1);
    // Skipping empties the bar as a purchase does but opens nothing, so the index has to move:
    // from 0 to 1 of the two unopened knives.
    Progression().SkipCurrentItemPurchase();
    EXPECT_EQ(Progression().CurrentProgressionItemIndex(), 1);
    EXPECT_FLOAT_EQ(Progression().CurrentProgressionValue(), 0);
    EXPECT_EQ(CurrentKey(), "knife_bread");
    // 1 + 1 wraps to 0 because two knives are unopened. Counted over the full list of three, the
    // index would have become 2.
    Progression().SkipCurrentItemPurchase();
    EXPECT_EQ(Progression().CurrentProgressionItemIndex(), 0);
    EXPECT_EQ(CurrentKey(), "knife_cleaver");

    // Once the main rewards are all open, the cycle list is used with the same index.
    Item("knife_cleaver")->Open(OpenItemMethodType::Free);
    Item("knife_bread")->Open(OpenItemMethodType::Free);
    // Two cycle rewards are unopened, so index 3 wraps to 3 % 2 = 1, the second of them.
    Progression().SetCurrentProgressionItemIndex(3);
    EXPECT_EQ(CurrentKey(), "tableware_wooden");
    Item("tableware_picnic")->Open(OpenItemMethodType::Free);
    Item("tableware_wooden")->Open(OpenItemMethodType::Free);
    EXPECT_EQ(CurrentKey(), "none");
    // A full bar alone is not enough: with no reward left the attempt still has to report false.
    Progression().SetCurrentProgressionValue(1);
    EXPECT_FALSE(Take());
}

TEST_F(ProgressionTest, ARefusedPurchaseKeepsTheBarFullAndTheRewardCurrent) {
    Progression().mainItemInfos = {Reward("knife_santoku", "cost_coins_gems")};
    // 10 coins do not cover the price. The refusal must change nothing, neither bar nor balance
    // nor reward, so the same purchase can be tried again later.
    SetCoins(10);
    Progression().SetCurrentProgressionValue(1);
    EXPECT_FALSE(Take());
    EXPECT_FLOAT_EQ(Progression().CurrentProgressionValue(), 1);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(CurrentKey(), "knife_santoku");
}

TEST_F(ProgressionTest, TheRemoteRecordNeedsFillRatesAndDropsEntriesOfNothing) {
    const std::string knife = Item("knife_nakiri")->contentKey;
    const std::string text = R"({"progressionSettings":[{"startRewardNumber":0,"progressionPerLevel":0.5}],)"
                             R"("mainItemInfos":[{"shopItemKey":")" +
                             knife + R"(","costValueKey":"8"},{"shopItemKey":"nope","costValueKey":"8"}]})";
    // An empty list of fill rates gets the whole record refused, although a list of items comes
    // with it, and the six rewards already there stay.
    Progression().ApplyRemotes(
        *Json::Parse<ProgressionSettingsInfo>(R"({"progressionSettings":[],"mainItemInfos":[]})"));
    EXPECT_EQ(Progression().mainItemInfos.size(), 6u);  // refused
    Progression().ApplyRemotes(*Json::Parse<ProgressionSettingsInfo>(text));
    // The key "nope" names no item, which costs that entry only; the knife beside it is kept.
    ASSERT_EQ(Progression().mainItemInfos.size(), 1u);
    EXPECT_EQ(Progression().mainItemInfos[0].shopItem, Item("knife_nakiri"));
    // The record names a cost by its own key, and "8" leads to the same object that the asset key
    // cost_free loads.
    EXPECT_EQ(Progression().mainItemInfos[0].costValue, Cost<CostValue>("cost_free"));
    EXPECT_TRUE(Progression().cycleItemInfos.empty());  // an absent list gives none
    EXPECT_FLOAT_EQ(Progression().ProgressionPerLevel(), 0.5f);
}

class SurpriseBoxTest : public ProgressionTest {
protected:
    SurpriseBoxManager& Box() { return SurpriseBoxManager::Instance(); }
    std::string BoxKey() {
        RewardInfo info;
        return Box().TryGetCurrentRewardInfo(info) ? info.shopItem->AssetKey() : "none";
    }
};

TEST_F(SurpriseBoxTest, ClaimingKeepsTheIndexAndSkippingWrapsItAmongTheUnopened) {
    Box().mainRewardInfos = {Reward("knife_santoku"), Reward("knife_cleaver"), Reward("knife_bread")};
    Box().cycleRewardInfos = {};
    bool claimed = false;
    // These rewards are free, so the callback runs within the call and claimed can be read
    // straight after it.
    Box().TryPurchaseCurrentReward([&](bool ok) { claimed = ok; });
    EXPECT_TRUE(claimed);
    // Claiming leaves the index alone. The box still moves on to the cleaver because the opened
    // santoku no longer counts.
    EXPECT_EQ(Box().CurrentRewardIndex(), 0);
    EXPECT_EQ(BoxKey(), "knife_cleaver");
    Box().SkipCurrentRewardPurchase();
    EXPECT_EQ(BoxKey(), "knife_bread");
    // With two knives unopened the index goes 0, 1 and back to 0, so a skipped reward comes round
    // again.
    Box().SkipCurrentRewardPurchase();
    EXPECT_EQ(Box().CurrentRewardIndex(), 0);
    EXPECT_EQ(BoxKey(), "knife_cleaver");
}

TEST_F(SurpriseBoxTest, AVideoThatEndsAfterTheBoxWasLeftStillGrantsAndEquips) {
    // The box's own rewards are used here, and the current one costs a rewarded video, so the kit
    // is started first.
    StartKit();
    RewardInfo info;
    ASSERT_TRUE(Box().TryGetCurrentRewardInfo(info));
    ASSERT_EQ(info.costValue->CostType(), CostType::RewardedVideo);
    int calls = 0;
    Box().TryPurchaseReward(info, [&](bool ok) {
        ++calls;
        EXPECT_TRUE(ok);
    });
    // Whoever asked is gone by now; the grant does not depend on it.
    ASSERT_TRUE(WaitUntil([&] { return calls > 0; }, 10));
    // More time passes after the first report to show that no second one follows.
    Wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(info.shopItem->IsOpen());
    std::string equipped;
    Profile().CurrentShopEquippedItems().TryGetEquippedItem(info.shopItem->CurrentItemType(), equipped);
    EXPECT_EQ(equipped, info.shopItem->contentKey);
}

TEST_F(SurpriseBoxTest, TheRemoteRecordTakesEmptyListsButRefusesAbsentListsAndKeys) {
    using Settings = SurpriseBoxManager::SurpriseBoxSettings;
    const std::string knife = Item("knife_nakiri")->contentKey;
    const std::string good =
        R"({"mainRewardInfos":[{"shopItemKey":")" + knife +
        R"(","costValueKey":"10"},{"shopItemKey":"404","costValueKey":"10"}],"cycleRewardInfos":[]})";
    // Refused are a record without lists, one without the cycle list, one whose entry has no
    // usable cost key, and one with a null entry. Each has to leave the four rewards already there
    // untouched.
    const std::string refused[] = {
        "{}", R"({"mainRewardInfos":[]})",
        R"({"mainRewardInfos":[{"shopItemKey":")" + knife + R"(","costValueKey":""}],"cycleRewardInfos":[]})",
        R"({"mainRewardInfos":[null],"cycleRewardInfos":[]})"};
    for (const std::string& text : refused) {
        Settings settings;
        Json::Read(text, settings);
        Box().ApplyRemotes(settings);
        EXPECT_EQ(Box().mainRewardInfos.size(), 4u) << text;
    }
    // A key that names no item costs only its own entry, unlike the faults above. The empty cycle
    // list is accepted because it is present.
    Box().ApplyRemotes(*Json::Parse<Settings>(good));
    ASSERT_EQ(Box().mainRewardInfos.size(), 1u);
    EXPECT_EQ(Box().mainRewardInfos[0].shopItem, Item("knife_nakiri"));
    EXPECT_TRUE(Box().cycleRewardInfos.empty());
}

}  // namespace
}  // namespace julienne
