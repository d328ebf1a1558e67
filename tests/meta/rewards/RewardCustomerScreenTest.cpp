#include <tuple>

#include "economy/items/ShopItemBase.h"
#include "economy/rewards/RewardCustomerManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameSettings.h"
#include "meta/result/ResultShots.h"
#include "meta/rewards/RewardCustomerScreen.h"
#include "meta/rewards/RewardCustomerScreenButton.h"
#include "meta/rewards/RewardFixture.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

using Prize = std::tuple<RewardType, float, std::string>;

class RewardCustomerScreenTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        GameSettings::Instance().prizeCustomerSkipButtonShowDelay = 2;
    }

    /// One settings entry from reward number 0 on.
    void Prizes(std::vector<WeightIndex> epicWeights, const std::vector<Prize>& prizes) {
        CustomerRewardSettings settings;
        settings.epicRewardsWeights = std::move(epicWeights);
        for (const auto& [type, weight, key] : prizes) {
            RewardCustomerReward reward;
            reward.rewardType = type;
            reward.weight = weight;
            reward.showItem = Assets::Load<ShopItemBase>(key);
            ASSERT_NE(reward.showItem, nullptr) << key;
            settings.rewardCustomerRewards.push_back(reward);
        }
        RewardCustomerManager& manager = RewardCustomerManager::Instance();
        manager.customerRewardSettingsInfo.seed = 5;
        manager.customerRewardSettingsInfo.settings = {settings};
        manager.CurrentRewardNumber().Set(0);
    }

    static std::shared_ptr<ShopItemBase> Item(const std::string& key) { return Assets::Load<ShopItemBase>(key); }
    static const std::string& PrizeKey(const RewardCustomerScreenButton& card) {
        return card.GetRewardCustomerReward().showItem->contentKey;
    }
    /// The card showing the item, or null.
    static RewardCustomerScreenButton* CardWith(RewardCustomerScreen& screen, const std::string& key) {
        for (const auto& card : screen.Buttons()) {
            if (card && PrizeKey(*card) == Item(key)->contentKey) return card.Get();
        }
        return nullptr;
    }
    /// The card that was tapped last: the only one whose prize changed to what the rank wins is not known from
    /// outside, so the test taps a card it holds itself.
    void Click(RewardCustomerScreenButton& card) {
        ASSERT_TRUE(InputEnabled());
        card.defaultButton->onClick.Raise();
    }
    bool CancelShown(RewardCustomerScreen& screen) const { return screen.cancelButton->IsClickable(); }
    void LeaveScreen() {
        gui->GetScreenManager()->ShowScreen(ScreenType::CustomerScreen, {}, {});
        Wait(1);
    }
};

TEST_F(RewardCustomerScreenTest, TheFreeCardGrantsItsPrizeThenTheOthersAreVideoOffersAndLeavingReportsThem) {
    // The special pool all but surely gives the fillet knife; the free tap wins it.
    Prizes({{0, 1}, {1, 0}, {2, 0}},
           {{RewardType::Epic, 1000, "knife_fillet"}, {RewardType::Default, 0.001f, "knife_santoku"}});
    RewardCustomerScreen* screen = OpenRewardCustomer();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Buttons().size(), 3u);
    EXPECT_EQ(screen->EpicTapIndex(), 0);
    // The top prize is the knife's own model; the coins picture is put away.
    EXPECT_NE(screen->TopPrizePreview(), nullptr);
    EXPECT_FALSE(screen->moneyImage->GetNode().ActiveSelf());
    // A touch during the cards' entrance would have nobody to hear it: they take none yet.
    for (const auto& card : screen->Buttons()) EXPECT_FALSE(card->defaultButton->Interactable());
    Wait(0.6f);
    for (const auto& card : screen->Buttons()) EXPECT_TRUE(card->defaultButton->Interactable());
    SaveResultShots("reward_customer_cards");

    RewardCustomerScreenButton* fillet = CardWith(*screen, "knife_fillet");
    ASSERT_NE(fillet, nullptr);
    // A grant slower than the opening: input stays blocked until the prize is the player's, so that no way out can
    // take it away.
    fillet->openDelay = 1.2f;
    Click(*fillet);
    EXPECT_FALSE(InputEnabled());
    Wait(1);
    EXPECT_FALSE(Item("knife_fillet")->IsOpen());
    EXPECT_FALSE(InputEnabled());
    Wait(0.3f);
    EXPECT_TRUE(Item("knife_fillet")->IsOpen());
    std::string equipped;
    StatisticsManager::Instance()->CurrentShopEquippedItems().TryGetEquippedItem(ItemType::Knife, equipped);
    EXPECT_EQ(equipped, Item("knife_fillet")->contentKey);
    // Input comes back once the prize is granted and the other cards offer theirs for a video.
    ASSERT_TRUE(WaitUntil([&] { return InputEnabled(); }, 2));
    for (const auto& card : screen->Buttons()) {
        EXPECT_EQ(card->IsRewarded(), card.Get() != fillet);
        EXPECT_FALSE(card->defaultButton->Interactable());
    }
    EXPECT_EQ(screen->TapCounter(), 1);

    // The way out comes the set time after the free tap, not before.
    EXPECT_FALSE(CancelShown(*screen));
    Wait(0.8f);
    ASSERT_TRUE(CancelShown(*screen));
    SaveResultShots("reward_customer_opened");
    ASSERT_TRUE(Tap("NoThanks"));
    Step(2);
    EXPECT_EQ(restaurant.Count("order customer"), 1);
    LeaveScreen();

    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_EQ(CountLines(lines, "TrackScreen  screen:reward_customer_screen"), 1);
    EXPECT_EQ(
        CountLines(lines, "eventParam:{\"slotsOnScreen\":[\"get_coins\",\"get_tableware\"]} eventParam2:available"), 1)
        << testing::PrintToString(lines);
    EXPECT_EQ(CountLines(lines, "TrackClick  screen:get element:reward_customer_screen"), 1);
    EXPECT_EQ(CountLines(lines, "TrackClick  screen:close element:reward_customer_screen"), 1);
    // Two unopened video offers of a type with opened items (the default knife and the fillet): 2 - 1 and 1.
    EXPECT_EQ(
        CountLines(lines, "eventName:item_lose eventParam1:1 eventParam2:1 eventParam3:Santoku eventParam4:Knife"), 2)
        << testing::PrintToString(lines);
}

TEST_F(RewardCustomerScreenTest, TheEpicGoesToItsTapRankAndADeclinedVideoStillUsesTheRank) {
    Prizes({{0, 0}, {1, 1}, {2, 0}}, {{RewardType::Epic, 1000, "knife_fillet"},
                                      {RewardType::Default, 0.001f, "knife_santoku"},
                                      {RewardType::Default, 0.001f, "knife_cleaver"}});
    RewardCustomerScreen* screen = OpenRewardCustomer();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->EpicTapIndex(), 1);
    Wait(0.6f);
    ASSERT_TRUE(Tap("Card"));
    ASSERT_TRUE(WaitUntil([&] { return InputEnabled(); }, 3));
    EXPECT_FALSE(Item("knife_fillet")->IsOpen());

    // The second tap, whichever card it hits, is the epic one; its video is declined.
    RewardCustomerScreenButton* offer = nullptr;
    for (const auto& card : screen->Buttons()) {
        if (card->IsRewarded()) offer = card.Get();
    }
    ASSERT_NE(offer, nullptr);
    offer->rewardedButton->OnClick().Raise();
    EXPECT_EQ(PrizeKey(*offer), Item("knife_fillet")->contentKey);
    CloseAdvertisementEarly();
    ASSERT_TRUE(WaitUntil([&] { return InputEnabled(); }, 3));
    EXPECT_FALSE(Item("knife_fillet")->IsOpen());
    EXPECT_TRUE(offer->IsRewarded());
    EXPECT_EQ(screen->TapCounter(), 2);

    // The third tap draws from the rest, and its earned video grants that prize once.
    offer->rewardedButton->OnClick().Raise();
    EXPECT_EQ(offer->GetRewardCustomerReward().rewardType, RewardType::Default);
    const std::shared_ptr<ShopItemBase> won = offer->GetRewardCustomerReward().showItem;
    ASSERT_TRUE(WaitUntil([&] { return won->IsOpen(); }, 8));
    ASSERT_TRUE(WaitUntil([&] { return InputEnabled(); }, 3));
    EXPECT_FALSE(Item("knife_fillet")->IsOpen());
    EXPECT_TRUE(offer->IsOpened());
    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_EQ(CountLines(lines, "TrackClick  screen:buy_rewarded element:reward_customer_screen"), 2);
    EXPECT_EQ(CountLines(lines, "ShowRewarded  place:ad_rewarded_collect_customer_reward"), 2);
}

TEST_F(RewardCustomerScreenTest, CoinsPrizesPayAndAUsedUpPoolStillOffersAPrize) {
    // No non-coins prize, so the special one is the epic coins; no epic weights: no rank wins it.
    Prizes({}, {{RewardType::Default, 1, "coins_150"}, {RewardType::Epic, 1, "coins_1000"}});
    RewardCustomerScreen* screen = OpenRewardCustomer();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->EpicTapIndex(), -1);
    EXPECT_TRUE(screen->moneyImage->GetNode().ActiveSelf());
    EXPECT_EQ(screen->TopPrizePreview(), nullptr);
    Wait(0.6f);
    const int before = Coins();
    ASSERT_TRUE(Tap("Card"));
    ASSERT_TRUE(WaitUntil([&] { return InputEnabled(); }, 3));
    ASSERT_TRUE(WaitUntil([&] { return Coins() == before + 150; }, 5));
    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_EQ(CountLines(lines, "TrackSoftIncome  amount:150 total:" + std::to_string(before) +
                                    " place:reward_customer_screen"),
              1)
        << testing::PrintToString(lines);
    bool labelled = false;
    for (const auto& card : screen->Buttons())
        labelled |= card->IsOpened() && card->coinsCountLabel->GetText() == "+150";
    EXPECT_TRUE(labelled);

    // The second tap takes the pool's last prize and is declined; the third still gets a prize not yet won.
    RewardCustomerScreenButton* offer = nullptr;
    for (const auto& card : screen->Buttons()) {
        if (card->IsRewarded()) offer = card.Get();
    }
    ASSERT_NE(offer, nullptr);
    offer->rewardedButton->OnClick().Raise();
    CloseAdvertisementEarly();
    ASSERT_TRUE(WaitUntil([&] { return InputEnabled(); }, 3));
    offer->rewardedButton->OnClick().Raise();
    ASSERT_NE(offer->GetRewardCustomerReward().showItem, nullptr);
    EXPECT_EQ(PrizeKey(*offer), Item("coins_1000")->contentKey);
    ASSERT_TRUE(WaitUntil([&] { return Coins() == before + 1150; }, 10));
}

TEST_F(RewardCustomerScreenTest, AFailedDrawShowsTheWayOutAtOnceAndLeavesOnce) {
    RewardCustomerManager::Instance().customerRewardSettingsInfo.settings.clear();
    RewardCustomerScreen* screen = OpenRewardCustomer();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Buttons().empty());
    Wait(0.5f);
    ASSERT_TRUE(CancelShown(*screen));
    ASSERT_TRUE(Tap("NoThanks"));
    screen->cancelButton->OnClick().Raise();  // a second tap while it hides
    Step(2);
    EXPECT_EQ(restaurant.Count("order customer"), 1);
    LeaveScreen();
    EXPECT_EQ(CountLines(TakeKitLines(), "item_lose"), 0);
}

}  // namespace
}  // namespace julienne

namespace julienne {
namespace {

TEST_F(RewardCustomerScreenTest, ASetPrizeShowsItsBowlOnItsPlateAndACardsPrizeStaysAwayUntilItOpens) {
    Prizes({{0, 1}}, {{RewardType::Epic, 1000, "tableware_bamboo"}, {RewardType::Default, 0.001f, "knife_santoku"}});
    RewardCustomerScreen* screen = OpenRewardCustomer();
    ASSERT_NE(screen, nullptr);
    // The medal is too small for the whole set: it shows the set's bowl on its plate.
    ASSERT_NE(screen->TopPrizePreview(), nullptr);
    EXPECT_EQ(screen->TopPrizePreview()->Name(), "TablewareBadgeBamboo");
    // While the covers fade in, nothing of a prize is there to show through them.
    ASSERT_EQ(screen->Buttons().size(), 3u);
    for (const auto& card : screen->Buttons()) {
        EXPECT_FALSE(card->skinReward->ActiveInHierarchy());
        EXPECT_FALSE(card->moneyReward->ActiveInHierarchy());
        if (Node* preview = card->Preview()) {
            EXPECT_FALSE(preview->ActiveInHierarchy());
        }
    }
    Wait(0.6f);
    RewardCustomerScreenButton* set = CardWith(*screen, "tableware_bamboo");
    ASSERT_NE(set, nullptr);
    Click(*set);
    ASSERT_TRUE(WaitUntil([&] { return InputEnabled(); }, 3));
    EXPECT_TRUE(set->skinReward->ActiveInHierarchy());
    ASSERT_NE(set->Preview(), nullptr);
    EXPECT_TRUE(set->Preview()->ActiveInHierarchy());
    EXPECT_EQ(set->Preview()->Name(), "TablewareBadgeBamboo");
    SaveResultShots("reward_customer_set");
}

}  // namespace
}  // namespace julienne
