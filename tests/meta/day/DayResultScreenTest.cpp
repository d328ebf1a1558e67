/*
 * Opens the end-of-day screen through the screen manager and plays its two ways out: taking the
 * plain gems, or watching a video for a multiple of them. Each test starts from the same three
 * finished levels and an empty gem count. Taps and waits then move the screen on, and the outcome
 * is read from the gem count, the counted restaurant calls and the recorded kit lines. Waits after
 * an outcome give a wrong second payment time to appear.
 */
#include "content/day/DayResultScreenTemplate.h"
#include "economy/day/DayProgressController.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/tween/MTweenAnimation.h"
#include "kit/BraskKit.h"
#include "meta/day/DayResultPanel.h"
#include "meta/day/DayResultScreen.h"
#include "meta/result/ResultFixture.h"
#include "meta/result/ResultShots.h"
#include "restaurant/customers/CustomerReactionIcon.h"
#include "support/LineChecks.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

using Reaction = CustomerReactionType;

class DayResultScreenTest : public ResultTest {
protected:
    // The screen's template is registered before the base set-up runs. The three levels earn 5 + 4
    // + 3 = 12 gems, one reward for each reaction, and the multiplier of 3 makes the video worth
    // 36. The reward table and the settings belong to shared instances, so they are written anew
    // for each test.
    void SetUp() override {
        content::RegisterDayResultScreen();
        ResultTest::SetUp();
        DayProgressController& day = DayProgressController::Instance();
        day.gemsRewardInfos = {{Reaction::VeryHappy, 5}, {Reaction::Happy, 3}, {Reaction::Sad, 4}};
        DayProgressController::ClearData();
        DayProgressController::SetLevelResultData(0, {Reaction::VeryHappy, 10, 1});
        DayProgressController::SetLevelResultData(1, {Reaction::Sad, 10, 0.3f});
        DayProgressController::SetLevelResultData(2, {Reaction::Happy, 10, 0.7f});
        StatisticsManager::Instance()->GemsCount().Set(0);
        GameSettings::Instance().gemsRewardMultiplier = 3;
        GameSettings::Instance().showHubAfterDayResult = false;
    }
    // Gives null when some other screen is on top, so callers assert on the result before they use
    // it.
    DayResultScreen* Open() {
        gui->GetScreenManager()->ShowScreen(ScreenType::DayResult, {}, {});
        Step(2);
        return dynamic_cast<DayResultScreen*>(gui->GetScreenManager()->ActualScreen());
    }
    int Gems() const { return StatisticsManager::Instance()->GemsCount().Value(); }
};

// The room behind the screen is bare: the first frame that the screen draws already shows the announcer and its glow,
// which then grow to their full size.
TEST_F(DayResultScreenTest, TheFirstFrameShowsTheAnnouncer) {
    // Open() would run two frames, and this test is about the first one, so it shows the screen
    // itself and steps once.
    gui->GetScreenManager()->ShowScreen(ScreenType::DayResult, {}, {});
    Step();
    auto* screen = dynamic_cast<DayResultScreen*>(gui->GetScreenManager()->ActualScreen());
    ASSERT_NE(screen, nullptr);
    for (const char* name : {"Announcer", "Glow"}) {
        SCOPED_TRACE(name);
        const Node* node = screen->GetNode().Find(name);
        ASSERT_NE(node, nullptr);
        const auto* group = node->Get<CanvasGroup>();
        // A node without a canvas group has nothing here to fade it and counts as fully opaque.
        EXPECT_GE(group ? group->Alpha() : 1.0f, 0.5f);
        EXPECT_GE(node->LocalScale().x, 0.6f);
        EXPECT_TRUE(node->ActiveInHierarchy());
    }
    Wait(1);
    EXPECT_NEAR(screen->GetNode().Find("Announcer")->LocalScale().x, 1, 1e-4f);
}

TEST_F(DayResultScreenTest, FacesRevealInDayOrderAndLabelsShowTheGems) {
    DayResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->EarnedGems(), 12);
    EXPECT_EQ(screen->earnedCashCountLabel->GetText(), "12");
    EXPECT_EQ(screen->collectXButtonMultiplierLabels[0]->GetText(), "X3");
    EXPECT_EQ(screen->collectXButtonLabels[0]->GetText(), "36");
    DayResultPanel& panel = *screen->dayResultPanel;
    ASSERT_EQ(panel.icons.size(), 3u);
    // This is the order of the levels, with Sad in the middle, and not an order by reaction or by
    // reward. Icon data is indexed by reaction minus one, so the reaction with value 0 has no
    // entry.
    const std::vector<Reaction> order = {Reaction::VeryHappy, Reaction::Sad, Reaction::Happy};
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(panel.icons[i]->iconImage->GetSprite(),
                  panel.icons[i]->iconDatas[static_cast<int>(order[i]) - 1].iconSprite);
    // The icons show one after another, each a step after the previous one (after the screen's own reveal).
    Wait(2);
    // The screen's own reveal has finished by now, so the icons are put back to their begin state
    // and the panel is replayed with known delays. They are due at 0.5, 1 and 1.5 s, and the
    // samples at 0.3, 0.75, 1.25 and 1.75 s fall clear of those moments.
    panel.iconsShowStartDelay = 0.5f;
    panel.delayBetweenIconsShow = 0.5f;
    for (const auto& icon : panel.icons) icon->showAnimation->SetBeginState();
    panel.Show();
    // An icon counts as soon as its animation has left the begin state, even if it is still
    // running.
    const auto shown = [&] {
        int count = 0;
        for (const auto& icon : panel.icons) count += icon->showAnimation->CurrentState() != MTweenState::BeginState;
        return count;
    };
    Wait(0.3f);
    EXPECT_EQ(shown(), 0);
    Wait(0.45f);
    EXPECT_EQ(shown(), 1);
    Wait(0.5f);
    EXPECT_EQ(shown(), 2);
    Wait(0.5f);
    EXPECT_EQ(shown(), 3);
}

// The plain choice pays 12 gems, shows an interstitial and, with the hub setting off, goes on to
// the next level.
TEST_F(DayResultScreenTest, ThePlainGemsPayOnceWithAnInterstitialAndStartTheNextLevel) {
    StartKit();
    DayResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    Wait(4);
    SaveResultShots("day_result");
    const std::vector<std::string> shown = TakeKitLines();
    EXPECT_TRUE(InOrder(
        shown, {"TrackScreen  screen:day_result_screen", "IsRewardedAvailable  place:ad_rewarded_collect_x_reward",
                "TrackEvent  eventName:slot_on_screen eventParam:get_x_coins eventParam2:available"}))
        << testing::PrintToString(shown);
    ASSERT_TRUE(Tap("NoThanks"));
    // Calling the handler directly gets past whatever the button does to stop a second tap. The
    // screen itself must remember the choice, or the gems would come to 24 and the next level
    // would start twice.
    screen->NoButton_OnClick();  // a second tap while the gems fly
    ASSERT_TRUE(WaitUntil([&] { return restaurant.Count("next level") > 0; }, 10));
    // Runs on after the first "next level", so that a repeated call or payment would show in the
    // counts below.
    Wait(2);
    EXPECT_EQ(Gems(), 12);
    EXPECT_EQ(restaurant.Count("next level"), 1);
    EXPECT_TRUE(gui->IsInputEnabled());
    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_TRUE(InOrder(lines, {"TrackClick  screen:cancel element:day_result_screen", "amount:12",
                                "ShowInterstitial  place:ad_interstitial_level_complete"}))
        << testing::PrintToString(lines);
    // The buttons' pending show steps are gone: nothing comes back.
    EXPECT_FALSE(screen && screen->collectXButton && screen->collectXButton->IsClickable());
}

TEST_F(DayResultScreenTest, AnEarnedVideoPaysTheMultipliedGemsOnceWithoutInterstitial) {
    // With this set, the exit also calls the hub once, besides starting the next level.
    GameSettings::Instance().showHubAfterDayResult = true;
    StartKit();
    DayResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Before the collect-x button has shown, its second hit area does nothing.
    EXPECT_FALSE(screen->additionalCollectXButton->Interactable());
    Wait(3);
    EXPECT_TRUE(screen->additionalCollectXButton->Interactable());
    // Drops the lines recorded while the screen opened, so the later checks see only what the tap
    // caused.
    TakeKitLines();
    ASSERT_TRUE(Tap("CollectX"));
    screen->ProcessCollectXButtonClick(36);  // a second request while the video plays starts nothing
    ASSERT_TRUE(WaitUntil([&] { return restaurant.Count("next level") > 0; }, 20));
    Wait(2);
    // The multiplied amount replaces the plain one: 36, not 12 + 36 = 48.
    EXPECT_EQ(Gems(), 36);
    EXPECT_EQ(restaurant.Count("next level"), 1);
    EXPECT_EQ(restaurant.Count("hub"), 1);
    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_TRUE(InOrder(lines, {"TrackClick  screen:collect_x element:day_result_screen",
                                "ShowRewarded  place:ad_rewarded_collect_x_day_result", "amount:36"}))
        << testing::PrintToString(lines);
    EXPECT_EQ(CountLines(lines, "ShowInterstitial"), 0);
    int videos = 0;
    // rfind with position 0 is a prefix test. Counting the kit's own calls shows that the second
    // request did not reach the kit at all.
    for (const std::string& call : BraskKit::calls()) videos += call.rfind("showRewarded", 0) == 0;
    EXPECT_EQ(videos, 1);
}

TEST_F(DayResultScreenTest, ADeclinedVideoChangesNothingAndALateOnePaysOnce) {
    StartKit();
    DayResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    Wait(4);
    // Closing the video early earns nothing and leaves the choice open, which is what allows the
    // second request further down.
    screen->ProcessCollectXButtonClick(36);
    CloseAdvertisementEarly();
    Wait(1);
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(screen->IsChoiceMade());
    EXPECT_EQ(restaurant.Count("next level"), 0);

    // The video that closes after the screen has gone still pays what it earned.
    screen->ProcessCollectXButtonClick(36);
    Step();
    // The screen is destroyed while its video is still open, so the payment cannot depend on the
    // screen being alive when the video ends.
    screen->GetNode().Destroy();
    Step();
    ASSERT_TRUE(WaitUntil([&] { return Gems() != 0; }, 20));
    // The wait above ends at the first gem change. This extra second would expose a second
    // payment, which would make 72.
    Wait(1);
    EXPECT_EQ(Gems(), 36);
}

TEST_F(DayResultScreenTest, AnEmptyDayPaysNothingAndStillMovesOn) {
    // Removes the three levels from the set-up before the screen opens and reads them.
    DayProgressController::ClearData();
    DayResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->dayResultPanel->icons.empty());
    EXPECT_EQ(screen->earnedCashCountLabel->GetText(), "0");
    Wait(4);
    ASSERT_TRUE(Tap("NoThanks"));
    // Two frames are enough here, whereas the paying tests wait for seconds: with no gems to hand
    // out, the next level starts almost at once.
    Step(2);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(restaurant.Count("next level"), 1);
}

}  // namespace
}  // namespace julienne
