/*
 * Runs currency changes through the shell's UI and checks that the balance and the shared counter
 * end up in step. A pack credits the balance only when its flying coins have landed, while a
 * purchase and the testers' button change the balance at once and leave the counter to catch up.
 * The tests therefore read the two separately and let time pass in between.
 */
#include "economy/Economy.h"
#include "economy/costs/CostValues.h"
#include "economy/items/CurrencyPacks.h"
#include "economy/shop/ShopManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "ui/ShellFixture.h"
#include "ui/counters/UICollectEffect.h"
#include "ui/counters/UISharedObjects.h"
#include "ui/counters/UIValueCounter.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {
namespace {

class CurrencyEffectsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        RegisterEconomy();
    }
    IntPrefsProperty& Coins() { return StatisticsManager::Instance()->CoinsCount(); }
};

TEST_F(CurrencyEffectsTest, APackFliesItsCoinsIntoTheSharedCounterAndCreditsThemWhenTheLastLands) {
    const auto pack = Assets::Load<CoinsShopItem>("coins_150");
    ASSERT_NE(pack, nullptr);
    Coins().Set(20);
    pack->Open(OpenItemMethodType::RewardedVideo);
    Step();
    UICollectEffect* effect = gui->GetScreenManager()->CoinsCollectEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(Coins().Value(), 20);
    // The balance is polled because the length of the flight is not fixed here: 20 + 150 = 170.
    ASSERT_TRUE(WaitUntil([&] { return Coins().Value() == 170; }, 10));
    // Waiting on shows that no later landing credits the pack a second time.
    Wait(2);
    EXPECT_EQ(Coins().Value(), 170);
}

TEST_F(CurrencyEffectsTest, APurchaseRunsTheSharedCounterDownToTheNewBalance) {
    const auto cost = Assets::Load<CoinsCostValue>("cost_coins_gems");
    Coins().Set(1500);
    ShopManager::Instance().Buy(*Assets::Load<ShopItemBase>("knife_santoku"), cost.get(), {});
    // The price of 1000 leaves the balance within the call, 1500 to 500. The counter is given a
    // second before it is compared.
    EXPECT_EQ(Coins().Value(), 500);
    UIValueCounter* counter = gui->GetScreenManager()->UiSharedObjects()->CoinsCounter();
    ASSERT_NE(counter, nullptr);
    Wait(1);
    EXPECT_EQ(counter->PrevValue(), 500);
}

TEST_F(CurrencyEffectsTest, TheTestersMoneyButtonCreditsAtOnceAndFliesItsIconsIntoTheCounter) {
    Coins().Set(30);
    Step();
    UIValueCounter* counter = gui->GetScreenManager()->UiSharedObjects()->CoinsCounter();
    UICollectEffect* effect = gui->GetScreenManager()->CoinsCollectEffect();
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(effect, nullptr);
    // The end value is compared with what the counter shows now, so the test holds even if the
    // counter has not caught up with the 30 yet.
    const int shown = counter->PrevValue();
    StatisticsManager::Instance()->AddCoinsButton();
    EXPECT_EQ(Coins().Value(), 1030);
    // The icons go out one after another and land after about a second.
    Wait(0.1f);
    EXPECT_GT(effect->FlyingCount(), 0);
    Wait(3);
    EXPECT_EQ(effect->FlyingCount(), 0);
    Wait(1);
    EXPECT_EQ(counter->PrevValue(), shown + 1000);
}

}  // namespace
}  // namespace julienne
