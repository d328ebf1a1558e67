/*
 * Runs the result screen through its two stages, first the customer's reaction with the coins and
 * then the way on to the next level, the day result or a delivery. The fixture stores the result
 * of one level and a coin balance; a test picks the screen variant and the restaurant's answers,
 * opens the screen and taps or calls its handlers. What the screen asked of the restaurant is
 * counted by name, and what it asked of the kit is read from the log, so repeated or late requests
 * show up. Variant, level number and restaurant flags have to be set before opening.
 */
#include "economy/day/DayProgressController.h"
#include "economy/progression/ProgressionManager.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/scene/Node.h"
#include "foundation/kit/RateUsPopupNew.h"
#include "foundation/prefs/CustomPrefs.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameSettings.h"
#include "kit/BraskKit.h"
#include "meta/result/CoinsRewardPanel.h"
#include "meta/result/DefaultResultScreen.h"
#include "meta/result/NewSkinProgress.h"
#include "meta/result/ResultFixture.h"
#include "meta/result/ResultShots.h"
#include "support/LineChecks.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

class DefaultResultScreenTest : public ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        DayProgressController::ClearData();
        // The 40 is the coin reward of the level: the default variant shows it as "+40" and the
        // new one multiplies it. The old data is cleared first, so this is the one result there
        // is.
        DayProgressController::SetLevelResultData(0, {CustomerReactionType::VeryHappy, 40, 1});
        StatisticsManager::Instance()->CurrentLevelNumber().Set(0);
        StatisticsManager::Instance()->CoinsCount().Set(100);
    }
    // The variant lives in the shared settings and outlasts the test, which is why TearDown puts
    // the default back.
    void UseVariant(ResultScreenType type) { GameSettings::Instance().resultScreenType = type; }
    void TearDown() override {
        UseVariant(ResultScreenType::Default);
        ResultTest::TearDown();
    }
    // Asks the event system what a finger could hit now, so a button that exists but is not ready
    // yet counts as absent.
    bool Clickable(const char* name) {
        for (const PressableArea& area : EventSystem::PressableAreas())
            if (area.node && area.node->Name() == name) return true;
        return false;
    }
};

TEST_F(DefaultResultScreenTest, DefaultVariantRunsBothStagesAndAsksForTheInterstitialOnce) {
    restaurant.block.assign(6, {});
    restaurant.current = 2;
    MakeLevel();
    DefaultResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->CurrentCoinsRewardPanel()->CoinsCount(), 40);
    EXPECT_EQ(screen->CurrentCoinsRewardPanel()->coinsCountLabel->GetText(), "+40");
    Wait(0.05f);
    EXPECT_FALSE(Clickable("Continue"));  // not before it has shown
    Wait(2.5f);
    SaveResultShots("default_first_stage");
    EXPECT_EQ(restaurant.Count("eat"), 1);
    EXPECT_EQ(restaurant.Count("react"), 1);
    EXPECT_EQ(restaurant.Count("comment"), 1);
    ASSERT_TRUE(Tap("Continue"));
    // The second tap may miss, so its result is ignored. What matters is that the customer is
    // hidden once, as counted below; the repeated tap on NextLevel works the same way.
    Tap("Continue");
    Wait(3);
    SaveResultShots("default_second_stage");
    EXPECT_EQ(restaurant.Count("hide customer"), 1);
    ASSERT_TRUE(Tap("NextLevel"));
    Tap("NextLevel");
    Wait(2);
    EXPECT_EQ(restaurant.Count("next level"), 1);
    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_TRUE(InOrder(
        lines, {"TrackScreen  screen:result_screen", "ShowInterstitial  place:ad_interstitial_level_complete"}));
    // Counted by hand, so that a second request anywhere in the log fails the test.
    int interstitials = 0;
    for (const std::string& line : lines) interstitials += line.find("ShowInterstitial") != std::string::npos;
    EXPECT_EQ(interstitials, 1);
}

TEST_F(DefaultResultScreenTest, TheDaysLastLevelOpensTheDayResultWithoutInterstitial) {
    restaurant.dayFinished = true;
    DefaultResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Called directly, because the button itself does not take a finger until the first stage has
    // shown it.
    screen->NextScreenStageButton_OnClick();
    Wait(3);
    ASSERT_TRUE(Tap("NextLevel"));
    Wait(2);
    // On the last level of a day the day result takes the place of the next level, so the
    // restaurant must not be asked for one.
    EXPECT_EQ(restaurant.Count("next level"), 0);
    EXPECT_EQ(gui->GetScreenManager()->ActualScreen()->CurrentScreenType(), ScreenType::DayResult);
    EXPECT_FALSE(HasLine(TakeKitLines(), "ShowInterstitial"));
}

TEST_F(DefaultResultScreenTest, LeavingTheFirstStageEarlyDropsAllOfItsPendingSteps) {
    DefaultResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // No time has passed since opening, so the steps of the first stage are still pending when it
    // is left.
    screen->NextScreenStageButton_OnClick();
    // Longer than the first stage needs: in the full run above, eat, react and comment have all
    // come after about 2.5 seconds. A step that was not dropped would be counted by now.
    Wait(4);
    // None of the first stage's steps came after it was left: nothing re-shows, nothing calls the leaving customer.
    EXPECT_EQ(restaurant.Count("eat"), 0);
    EXPECT_EQ(restaurant.Count("react"), 0);
    EXPECT_EQ(restaurant.Count("comment"), 0);
    EXPECT_EQ(restaurant.Count("hide customer"), 1);
    EXPECT_FALSE(screen->nextScreenStageButtons[0]->IsClickable());
    EXPECT_FALSE(screen->CurrentCoinsRewardPanel()->IsShown());
}

TEST_F(DefaultResultScreenTest, NewVariantMultipliesTheCoinsByAVideoThatSucceeds) {
    // Chosen before the screen is opened, since this decides how the reward is shown from the
    // start.
    UseVariant(ResultScreenType::New);
    StartKit();
    DefaultResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    CoinsRewardPanel* panel = screen->CurrentCoinsRewardPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->coinsCountLabel->GetText(), "+120");
    EXPECT_EQ(screen->defaultRewardLabels[0]->GetText(), "40");
    Wait(1);
    SaveResultShots("new_first_stage");
    // Empties the log, so the lines checked at the end begin with the tap on CollectX.
    TakeKitLines();
    ASSERT_TRUE(Tap("CollectX"));
    screen->ProcessCollectXButtonClick();  // a second request while the video plays starts nothing
    ASSERT_TRUE(WaitUntil([&] { return screen->IsFirstStageLeft(); }, 15));
    // The label offers 40 x 3 = 120, but the balance rises by 80, the part above the plain reward:
    // 100 + 80 = 180. The income line reports the same 80.
    EXPECT_EQ(Coins(), 180);
    EXPECT_EQ(panel->CollectCoinsCount(), 120);
    Wait(6);
    // The video ended the first stage before its buttons' timer: they never showed.
    EXPECT_FALSE(screen->nextScreenStageButtons[1]->IsClickable());
    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_TRUE(
        InOrder(lines, {"TrackClick  screen:collect_x element:result_screen",
                        "ShowRewarded  place:ad_rewarded_collect_x_level_result", "TrackSoftIncome  amount:80"}));
    int videos = 0;
    // Searching backwards from position 0 can match just the start of the text, so this counts the
    // calls that begin with "showRewarded".
    for (const std::string& call : BraskKit::calls()) videos += call.rfind("showRewarded", 0) == 0;
    EXPECT_EQ(videos, 1);
}

TEST_F(DefaultResultScreenTest, AVideoThatFailsChangesNothingAndOneThatArrivesLatePaysOnce) {
    UseVariant(ResultScreenType::New);
    StartKit();
    DefaultResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    Wait(1);
    screen->ProcessCollectXButtonClick();
    // A video closed early earns nothing. The first stage also has to stay open, or there would be
    // no second try.
    CloseAdvertisementEarly();
    Wait(1);
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(screen->IsFirstStageLeft());
    Wait(5);
    SaveResultShots("new_first_stage_buttons");

    // A second try whose video ends after the screen has gone still pays, once.
    screen->ProcessCollectXButtonClick();
    // One frame for the request to get under way before the screen that made it is destroyed.
    Step();
    screen->GetNode().Destroy();
    Step();
    ASSERT_TRUE(WaitUntil([&] { return Coins() != 100; }, 15));
    // The wait above ends at the first change of the balance. This extra second would let a second
    // payment arrive, which would take it past 180.
    Wait(1);
    EXPECT_EQ(Coins(), 180);
}

TEST_F(DefaultResultScreenTest, TheRatingPopupOpensFromTheConfiguredLevelUntilRated) {
    GameSettings::Instance().rateUsPopupLevel = 4;
    CustomPrefs::SetBool("isRateUs", false);
    // The popup belongs to the screen manager and not to the result screen, so one node serves all
    // three rounds.
    Node& popup = gui->GetScreenManager()->rateUsPopup->GetNode();
    struct Case {
        int level;
        bool opens;
    };
    // The order matters. Level 3 is below the limit, level 4 opens the popup and sets the flag
    // when it is closed, and level 5 stays quiet because of that flag although it is past the
    // limit.
    for (const Case& c : {Case{3, false}, Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE(c.level);
        StatisticsManager::Instance()->CurrentLevelNumber().Set(c.level);
        DefaultResultScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        screen->NextScreenStageButton_OnClick();
        Step(2);
        EXPECT_EQ(popup.ActiveInHierarchy(), c.opens);
        if (c.opens) {
            Wait(5);
            SaveResultShots("rate_us");
            ASSERT_TRUE(Tap("Close"));
            Wait(1);
            EXPECT_TRUE(CustomPrefs::GetBool("isRateUs"));
        }
        // The second stage follows either way.
        Wait(3);
        EXPECT_TRUE(screen->nextLevelButton->IsClickable());
    }
    // Three result screens were opened, but the kit must have been asked for a rating just once.
    int kitPopups = 0;
    for (const std::string& call : BraskKit::calls()) kitPopups += call.find("RateApp") != std::string::npos;
    EXPECT_EQ(kitPopups, 1);
}

TEST_F(DefaultResultScreenTest, TheDeliveryButtonOpensTheRoomAndItsEndStartsTheNextLevel) {
    // Set before the screen opens, which then hides the next-level button from the start.
    restaurant.delivery = true;
    DefaultResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->nextLevelButton->GetNode().ActiveSelf());
    screen->NextScreenStageButton_OnClick();
    Wait(3);
    SaveResultShots("delivery");
    ASSERT_TRUE(Tap("Delivery"));
    ASSERT_TRUE(WaitUntil([&] { return restaurant.Count("room") == 1; }, 3));
    // The result screen may be gone by the time the room is done.
    gui->GetScreenManager()->ShowScreen(ScreenType::CustomerScreen, {}, {});
    Wait(1);
    // The callback has to be there before it is called, as calling an empty std::function throws.
    ASSERT_TRUE(restaurant.roomDone);
    restaurant.roomDone();
    // By now another screen is up, so the callback must reach the restaurant without help from the
    // result screen.
    EXPECT_EQ(restaurant.Count("next level"), 1);
    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_TRUE(HasLine(lines, "delivery"));
    EXPECT_FALSE(HasLine(lines, "ShowInterstitial"));
}

}  // namespace
}  // namespace julienne
