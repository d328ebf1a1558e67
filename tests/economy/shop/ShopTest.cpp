/*
 * Buys knives at coins, upgradable and rewarded video costs, then checks the states reported, the
 * balances left and whether the item opened. The Buy helper collects the states of purchases that
 * answer during the call. The declined and watched video purchases answer later, so that test
 * passes its own callback and runs frames until the video has ended.
 */
#include "economy/EconomyFixture.h"
#include "economy/items/CurrencyEffects.h"
#include "economy/items/ShopItemAdapter.h"
#include "economy/shop/Shops.h"

namespace julienne {
namespace {

using State = PurchaseResult::PurchaseResultState;

class ShopTest : public EconomyTest {
protected:
    /// Buys and returns the states reported, in order.
    std::vector<State> Buy(IShopItem& item, CostValue* cost) {
        // The callback holds a reference to this local, so the helper suits only purchases that
        // answer before Shop().Buy returns. A later answer would write to a vector that is gone.
        std::vector<State> states;
        Shop().Buy(item, cost, [&](const PurchaseResult& result) {
            EXPECT_EQ(result.cost, cost);
            EXPECT_EQ(result.shopContentItem, &item);
            states.push_back(result.purchaseResultState);
        });
        return states;
    }
};

TEST_F(ShopTest, ACoinsPurchaseTestsFundsBeforeOwnershipAndChangesNothingWhenRefused) {
    const auto cost = Cost<CoinsCostValue>("cost_coins_gems");  // 1000 coins
    struct Case {
        int coins;
        bool open;
        State state;
        int coinsAfter;
    };
    // The last row decides the order of the tests: the knife is open and 500 coins are short of
    // 1000, and the answer is InsufficientFunds, not AlreadyPurchased.
    const std::vector<Case> cases{{1000, false, State::OK, 0},
                                  {999, false, State::InsufficientFunds, 999},
                                  {5000, true, State::AlreadyPurchased, 5000},
                                  {500, true, State::InsufficientFunds, 500}};
    std::vector<std::string> counters;
    CurrencyEffects::SetCounterHandler([&](ItemType currency, int from, int to, float seconds) {
        counters.push_back(fmt::format("{} {}>{} {}", EnumName(currency), from, to, seconds));
    });
    int opened = 0;
    Subscription listening = ContentItemBase::OnOpened().Add(kUnowned, [&](ContentItemBase&) { ++opened; });
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Even rows use the cleaver, odd rows the santoku. Row 0 buys the cleaver, and row 1 needs
        // a knife that is still closed, so the two must differ.
        const auto knife = Item(i % 2 ? "knife_santoku" : "knife_cleaver");
        if (c.open) knife->Open(OpenItemMethodType::Free);
        SetCoins(c.coins);
        // Zeroed after the free Open above, so that the count covers the purchase alone.
        opened = 0;
        EXPECT_EQ(Buy(*knife, cost.get()), std::vector<State>{c.state}) << "case " << i;
        EXPECT_EQ(Coins(), c.coinsAfter) << "case " << i;
        EXPECT_EQ(opened, c.state == State::OK ? 1 : 0) << "case " << i;
        EXPECT_TRUE(knife->IsOpen() == (c.open || c.state == State::OK)) << "case " << i;
    }
    listening.Dispose();
    // One entry for four rows: refusals move no counter, and neither do the SetCoins calls.
    EXPECT_EQ(counters, std::vector<std::string>{"Coins 1000>0 0.3"});

    // A purchase without a callback pays and opens all the same.
    SetCoins(1200);
    const auto bread = Item("knife_bread");
    Shop().Buy(*bread, cost.get(), {});
    EXPECT_EQ(Coins(), 200);
    EXPECT_TRUE(bread->IsOpen());
}

TEST_F(ShopTest, CostsOfTheWrongKindOrWithoutAShopAreNeverPaid) {
    const auto knife = Item("knife_santoku");
    SetCoins(100000);
    SetGems(100000);
    // A coins cost in the upgradable shop's place, and an item without a level at an upgradable cost.
    CoinsUpgradableShop upgradable;
    const auto coinsCost = Cost<CoinsCostValue>("cost_coins_gems");
    EXPECT_FALSE(upgradable.CanPurchase(coinsCost.get(), *knife));
    // The knife is passed bare, without a ShopItemAdapter to give it a level, so even 100000 coins
    // do not buy it.
    EXPECT_EQ(Buy(*knife, Cost<CoinsUpgradableCostValue>("cost_coins_knife").get()),
              std::vector<State>{State::InsufficientFunds});
    // Gems (1) has no shop.
    struct GemsCost final : CostValue {
        // The return type is qualified because the method's own name hides the enum's. In the
        // body, a name before :: is looked up without regard to functions, so the short form
        // works.
        julienne::CostType CostType() const override { return CostType::Gems; }
        OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::HardMoney; }
        void InitializeInternal() override {}
        void ReleaseInternal() override {}
        bool DeserializeInternal(std::string_view) override { return true; }
        std::string SerializeInternal() const override { return {}; }
    } gems;
    EXPECT_FALSE(Shop().CanPurchase(&gems, *knife));
    // A cost without a shop answers Error, which sets it apart from the InsufficientFunds of a
    // shop that refuses.
    EXPECT_EQ(Buy(*knife, &gems), std::vector<State>{State::Error});
    EXPECT_EQ(Buy(*knife, nullptr), std::vector<State>{State::Error});
    EXPECT_FALSE(knife->IsOpen());
    EXPECT_EQ(Coins(), 100000);
    EXPECT_EQ(Gems(), 100000);
}

TEST_F(ShopTest, AnUpgradablePurchaseIsPricedByTheItemsLevel) {
    const auto cost = Cost<GemsUpgradableCostValue>("cost_gems_knife");  // 30 to 60 over 2 levels
    const auto golden = Item("knife_golden");
    // Gives the golden knife level 1 of 2, which prices it at 45, half way from 30 to 60. So 44
    // gems are refused and 300 leave 255.
    ShopItemAdapter atLevel1(*golden, 1);
    SetGems(44);
    EXPECT_EQ(Buy(atLevel1, cost.get()), std::vector<State>{State::InsufficientFunds});
    SetGems(300);
    EXPECT_EQ(Buy(atLevel1, cost.get()), std::vector<State>{State::OK});
    EXPECT_EQ(Gems(), 255);
    // Buying through the adapter opens the item it wraps.
    EXPECT_TRUE(golden->IsOpen());
    // Gems purchases open as SoftMoney.
    EXPECT_EQ(BraskKit::calls().back(), "trackEvent item 1 2 Golden Knife Knife");
}

TEST_F(ShopTest, ARewardedPurchasePaysWhenTheVideoEndsHoweverLateAndNotWhenItIsDeclined) {
    StartKit();
    const auto cost = Cost<RewardedVideoCostValue>("cost_ad_knife");
    const auto knife = Item("knife_fillet");
    std::vector<State> states;
    // States and callback belong to the test body, so they outlive the frames in which the answer
    // arrives.
    const auto record = [&](const PurchaseResult& result) { states.push_back(result.purchaseResultState); };

    Shop().Buy(*knife, cost.get(), record);
    EXPECT_TRUE(states.empty());
    EXPECT_FALSE(knife->IsOpen());
    CloseAdvertisementEarly();
    EXPECT_EQ(states, std::vector<State>{State::Error});
    EXPECT_FALSE(knife->IsOpen());

    // Watched to the end, many frames later: paid once.
    Shop().Buy(*knife, cost.get(), record);
    ASSERT_TRUE(WaitUntil([&] { return states.size() == 2; }, 10));
    // A further second of frames would bring out a second report.
    Wait(1);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(states, (std::vector<State>{State::Error, State::OK}));
    EXPECT_TRUE(knife->IsOpen());
    EXPECT_EQ(BraskKit::calls().back(), "trackEvent item 1 1 Fillet Knife Knife");

    // Already open: answered at once, with no video.
    Shop().Buy(*knife, cost.get(), record);
    EXPECT_EQ(states.back(), State::AlreadyPurchased);
    EXPECT_FALSE(BraskKit::isShowingAdvertisement());
}

TEST_F(ShopTest, ARewardedPurchaseWithoutAVideoIsRefusedAtOnce) {
    // The kit is not started, so no video is available anywhere.
    const auto knife = Item("knife_fillet");
    EXPECT_EQ(Buy(*knife, Cost<RewardedVideoCostValue>("cost_ad_knife").get()),
              std::vector<State>{State::InsufficientFunds});
    EXPECT_FALSE(BraskKit::isShowingAdvertisement());
}

}  // namespace
}  // namespace julienne
