/*
 * Drives the ingredient reward screen through whole visits: buying with coins, taking the premium
 * offer by video, collecting the coins video and leaving by the cancel button. The tests act
 * through taps, raised button events or direct calls, then check three traces: the profile's
 * coins, the kit's logged lines and the restaurant's "order customer" entries, which mark the
 * hand-over. The shop data, settings and profile are process-wide objects, so SetUp writes the
 * offers, prices, buy index and balance before a screen is opened. The last test needs no shell,
 * since the flight path is computed by static functions.
 */
#include "cutting/Cuttable.h"
#include "economy/items/IngredientShopItem.h"
#include "economy/shop/ShopManager.h"
#include "engine/canvas/Text.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameLayers.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/tween/MTweenAnimation.h"
#include "meta/result/ResultShots.h"
#include "meta/rewards/RewardFixture.h"
#include "meta/rewards/RewardIngredientsScreen.h"
#include "meta/rewards/RewardIngredientsScreenButton.h"
#include "stations/fridge/FridgeContainer.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

class RewardIngredientsScreenTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        // The cancel button is due after 2, which the leaving test relies on: it finds the button
        // not clickable after 1 and taps it after 2.5.
        GameSettings::Instance().ingredientsCustomerSkipButtonShowDelay = 2;
        RewardIngredientsData& data = ShopManager::Instance().GetRewardIngredientsData();
        data.rewardIngredientsInfos =
            std::vector<RewardIngredientsInfo>{{IngredientType::Kiwi}, {IngredientType::Lemon}};
        data.epicRewardIngredientsInfos = std::vector<RewardIngredientsInfo>{{IngredientType::Watermelon}};
        // With the buy index at 0 the first row applies: 40 for the first offer, 60 for the second
        // and 25 coins for the video. The second row differs in all three numbers, so a price read
        // from the wrong row shows up in the tests.
        data.rewardIngredientsCost = std::vector<RewardIngredientsCost>{{40, 60, 25}, {80, 120, 40}};
        data.IngredientBuyIndex().Set(0);
        // Between the two prices: 50 pays the 40 of the first offer but not the 60 of the second.
        StatisticsManager::Instance()->CoinsCount().Set(50);
    }

    // Null when the shop lists no item of the type.
    static std::shared_ptr<IngredientShopItem> Ingredient(IngredientType type) {
        for (const auto& item : ShopManager::Instance().IngredientsShopItems()) {
            if (item->GetIngredientType() == type) return item;
        }
        return nullptr;
    }
    static int BuyIndex() { return ShopManager::Instance().GetRewardIngredientsData().IngredientBuyIndex().Value(); }
    // A null button reads as not clickable instead of crashing the test.
    static bool Clickable(const Ref<UIAnimatedButtonWrapper>& button) { return button && button->IsClickable(); }
};

TEST_F(RewardIngredientsScreenTest, OffersShowTheirBoxesAndPricesAndABoughtOneFliesIntoTheFridge) {
    RewardIngredientsScreen* screen = OpenIngredients();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Buttons().size(), 3u);
    const auto& cards = screen->Buttons();
    EXPECT_EQ(cards[0]->CurrentCost(), 40);
    EXPECT_EQ(cards[1]->CurrentCost(), 60);
    EXPECT_FALSE(cards[0]->IsRewarded());
    EXPECT_TRUE(cards[2]->IsRewarded());
    EXPECT_EQ(cards[2]->IngredientType(), IngredientType::Watermelon);
    EXPECT_EQ(screen->rewardButtonLabels[0]->GetText(), "25");
    EXPECT_EQ(screen->coinsCount, 25);

    // Each offer is its filled box, drawn with the interface; only the last is premium. The pieces are no food in
    // play any more, yet keep their bodies and lie still.
    const int uiLayer = Layers::Find(GameLayers::UI);
    // One flat list over the three boxes, filled in the order of boxes and then pieces. The later
    // check must walk them in the same order.
    std::vector<Vector3> resting;
    for (int i = 0; i < 3; ++i) {
        FridgeContainer* box = screen->ContainerOf(i);
        ASSERT_NE(box, nullptr) << i;
        EXPECT_EQ(box->IngredientType(), cards[static_cast<size_t>(i)]->IngredientType()) << i;
        EXPECT_EQ(box->premiumRoot->ActiveSelf(), i == 2) << i;
        ASSERT_FALSE(screen->PiecesOf(i).empty()) << i;
        for (const Ref<Node>& piece : screen->PiecesOf(i)) {
            EXPECT_EQ(piece->Get<Cuttable>(), nullptr);
            EXPECT_NE(piece->Get<Rigidbody>(), nullptr);
            resting.push_back(piece->Position());
        }
        for (Renderer* renderer : box->GetNode().GetAllInChildren<Renderer>(true))
            EXPECT_EQ(renderer->GetNode().Layer(), uiLayer);
    }
    Wait(1);
    // Runs on across the boxes without a reset, because the resting positions lie in one flat
    // list.
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        for (const Ref<Node>& piece : screen->PiecesOf(i)) EXPECT_LT(Distance(piece->Position(), resting[at++]), 0.01f);
    }
    SaveResultShots("reward_ingredients_offers");

    // 50 coins pay the first offer and not the second, which shows its grey button.
    EXPECT_TRUE(Clickable(cards[0]->defaultButton));
    EXPECT_FALSE(Clickable(cards[1]->defaultButton));
    EXPECT_TRUE(Clickable(cards[1]->closeDefaultButton));
    cards[0]->defaultButton->OnClick().Raise();
    // The event is raised directly, so it arrives even if the button no longer takes taps. A
    // second purchase would show in the coins, the buy index and the collect count below.
    cards[0]->defaultButton->OnClick().Raise();  // a second tap as the button goes
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(cards[0]->GetRewardIngredientsCostInfo().shopItem->IsOpen());
    EXPECT_FALSE(cards[1]->GetRewardIngredientsCostInfo().shopItem->IsOpen());
    EXPECT_EQ(BuyIndex(), 1);
    EXPECT_EQ(screen->ingredientsCollectCount, 1);
    // The pieces fly out one after another and are gone; the lid closes after the last has left.
    const float flights = static_cast<float>(screen->PiecesOf(0).size() - 1);
    Wait(screen->ingredientsFlyStartDelay + flights * screen->ingredientsFlyIntermediateDelay +
         screen->ingredientsFlyAnimation.duration + 0.1f);
    for (const Ref<Node>& piece : screen->PiecesOf(0)) EXPECT_FALSE(piece->ActiveSelf());
    Wait(screen->fridgeContainerCloseDelay + 0.5f);
    EXPECT_EQ(screen->ContainerOf(0)->coverAnimation->CurrentState(), MTweenState::EndState);
    EXPECT_NE(screen->ContainerOf(1)->coverAnimation->CurrentState(), MTweenState::EndState);

    // More coins turn the second offer's button on; a tap with too few does nothing but report it.
    StatisticsManager::Instance()->CoinsCount().Set(59);
    screen->ProcessUnrewardedClick(*cards[1], {});
    EXPECT_EQ(Coins(), 59);
    StatisticsManager::Instance()->CoinsCount().Set(200);
    Wait(0.5f);
    EXPECT_TRUE(Clickable(cards[1]->defaultButton));
    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_EQ(CountLines(lines, "TrackScreen  screen:reward_ingredients_screen"), 1);
    EXPECT_EQ(
        CountLines(lines, "eventParam:{\"slotsOnScreen\":[\"get_coins\",\"get_ingredient\"]} eventParam2:available"), 1)
        << testing::PrintToString(lines);
    // One click is the purchase and the other the attempt with 59 coins; the repeated tap on the
    // bought offer adds none.
    EXPECT_EQ(CountLines(lines, "TrackClick  screen:buy element:reward_ingredients_screen"), 2);
    // The total is the balance before paying, 50, not the 10 that are left.
    EXPECT_EQ(CountLines(lines, "TrackSoftOutcome  amount:40 total:50 place:reward_ingredients_screen"), 1);
}

TEST_F(RewardIngredientsScreenTest, EverythingTakenClosesTheScreenOnceAndTheCoinsVideoPaysWhenTheCoinsLand) {
    // Exactly 40 + 60. The second offer must keep its price after the first purchase has moved the
    // buy index on; at the second row's 120 the remaining 60 coins would not pay for it.
    StatisticsManager::Instance()->CoinsCount().Set(100);
    RewardIngredientsScreen* screen = OpenIngredients();
    ASSERT_NE(screen, nullptr);
    Wait(1);
    const auto& cards = screen->Buttons();
    ASSERT_TRUE(Tap("Buy"));
    // Both offers' buttons answer to the same name, so the frames in between let the bought one
    // withdraw before the name is tapped again.
    Step(2);
    ASSERT_TRUE(Tap("Buy"));
    Step(2);
    EXPECT_EQ(Coins(), 0);
    cards[2]->rewardedButton->OnClick().Raise();
    // Raising the click only starts the video; the item opens later, hence a wait with a limit of
    // 8 in place of a fixed pause.
    ASSERT_TRUE(WaitUntil([&] { return Ingredient(IngredientType::Watermelon)->IsOpen(); }, 8));
    EXPECT_EQ(screen->ingredientsCollectCount, 3);
    // Three offers without the coins video: the screen stays.
    Wait(1);
    EXPECT_EQ(restaurant.Count("order customer"), 0);
    EXPECT_FALSE(screen->IsHandingOver());
    EXPECT_EQ(BuyIndex(), 3);

    ASSERT_TRUE(Tap("CoinsVideo"));
    ASSERT_TRUE(WaitUntil([&] { return screen->isAdsButtonClicked; }, 8));
    // Paid when the coins land, not when the video closes.
    EXPECT_EQ(Coins(), 0);
    // Still the first row's 25, although the buy index stands at 3 by now.
    ASSERT_TRUE(WaitUntil([&] { return Coins() == 25; }, 5));
    ASSERT_TRUE(WaitUntil([&] { return restaurant.Count("order customer") > 0; }, 3));
    // The way out after the screen has begun to close hands over no second time.
    screen->CancelButton_OnClick();
    screen->TryClose();
    Wait(1);
    EXPECT_EQ(restaurant.Count("order customer"), 1);
    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_EQ(CountLines(lines, "item_lose"), 0);
    // The total is again the balance before the change: 0, then 25 are added.
    EXPECT_EQ(CountLines(lines, "TrackSoftIncome  amount:25 total:0 place:reward_ingredients_screen"), 1)
        << testing::PrintToString(lines);
}

TEST_F(RewardIngredientsScreenTest, TheWayOutComesLateAndLeavesOnceAlsoWithNothingToSell) {
    // With every ingredient already owned there is nothing to offer, yet the screen must still
    // open, without cards, and let the player out.
    for (const auto& item : ShopManager::Instance().IngredientsShopItems()) item->Open(OpenItemMethodType::Free);
    RewardIngredientsScreen* screen = OpenIngredients();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Buttons().empty());
    Wait(1);
    EXPECT_FALSE(Clickable(screen->cancelButton));
    // Brings the time to 2.5, past the show delay of 2 set in SetUp.
    Wait(1.5f);
    ASSERT_TRUE(Tap("NoThanks"));
    // Repeats the click without the button, so it is the screen itself that has to ignore it. The
    // single hand-over and the single close line below prove that it does.
    screen->CancelButton_OnClick();
    ASSERT_TRUE(WaitUntil([&] { return restaurant.Count("order customer") > 0; }, 3));
    Wait(1);
    EXPECT_EQ(restaurant.Count("order customer"), 1);
    EXPECT_EQ(CountLines(TakeKitLines(), "TrackClick  screen:close element:reward_ingredients_screen"), 1);
}

TEST(RewardIngredientsFlightTest, APathRisesToItsHeightsAndEndsAtTheTargetWhateverItsLength) {
    const Vector3 start{-2, 20, 0}, end{4, 28, 0};
    const auto path = RewardIngredientsScreen::GetCurvePoints(start, {{30, 0.1f}, {30, 0.9f}}, end);
    // Start, the two given points and the end.
    ASSERT_EQ(path.size(), 4u);
    // The height is absolute; x and z follow the straight way.
    EXPECT_FLOAT_EQ(path[1].y, 30);
    // The way along x is 6 long, from -2 to 4: at 0.1 that gives -2 + 0.6 = -1.4, at 0.9 it gives
    // -2 + 5.4 = 3.4.
    EXPECT_FLOAT_EQ(path[1].x, -1.4f);
    EXPECT_FLOAT_EQ(path[2].x, 3.4f);
    // None, one and three points in between make paths of two, three and five points. Whatever the
    // length, 0 must give the start and 1 the end.
    for (const std::vector<RewardIngredientsScreen::CurvePointData>& points :
         {std::vector<RewardIngredientsScreen::CurvePointData>{},
          std::vector<RewardIngredientsScreen::CurvePointData>{{32, 0.5f}},
          std::vector<RewardIngredientsScreen::CurvePointData>{{30, 0.2f}, {31, 0.5f}, {30, 0.8f}}}) {
        const auto shortOrLong = RewardIngredientsScreen::GetCurvePoints(start, points, end);
        EXPECT_LT(Distance(RewardIngredientsScreen::PathPoint(shortOrLong, 0), start), 1e-4f) << points.size();
        EXPECT_LT(Distance(RewardIngredientsScreen::PathPoint(shortOrLong, 1), end), 1e-4f) << points.size();
    }
}

}  // namespace
}  // namespace julienne
