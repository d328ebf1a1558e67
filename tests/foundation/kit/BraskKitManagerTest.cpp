/*
 * Checks a static facade over the kit from two sides: the prefixed lines it writes to the log and
 * the entries the kit adds to its own call list. The fixture first waits for the kit to be ready
 * and drops the lines logged so far. A test then makes a call, takes the new lines and looks at
 * the last kit entry. Advertisements are also followed over time, because their callbacks arrive
 * after the call that asked for them has returned.
 */
#include <gmock/gmock.h>

#include "foundation/kit/BraskKitManager.h"
#include "kit/BraskKit.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::ElementsAre;

class BraskKitManagerTest : public EngineTest {
protected:
    void SetUp() override {
        BraskKit::init({});
        // Initialization finishes some time after the call, so the fixture waits up to 2 seconds
        // and stops the test if the kit is still not ready.
        ASSERT_TRUE(WaitUntil(BraskKit::isInitialized, 2));
        // Anything logged while the kit started would otherwise turn up in the first TakeLines of
        // a test.
        log.infos.clear();
    }

    /// The facade's lines since the last call.
    std::vector<std::string> TakeLines() {
        std::vector<std::string> lines;
        // The exchange empties the log while reading it, so a line is returned once. Lines without
        // the facade's prefix are dropped for good, not kept for a later call.
        for (const std::string& line : std::exchange(log.infos, {}))
            if (line.starts_with(BraskKitManager::kPrefix)) lines.push_back(line);
        return lines;
    }

    // The list is never cleared here, so callers compare its length before and after a call.
    size_t KitCalls() const { return BraskKit::calls().size(); }
};

TEST_F(BraskKitManagerTest, EachOperationWritesItsExactLineAndReachesTheKit) {
    // The operation is wrapped in a function so that the loop can count the kit's calls before it
    // runs.
    struct Case {
        std::function<void()> call;
        std::string line;
        /// What the kit's call log notes; empty for operations that it does not note.
        std::string kitCall;
    };
    // The lines are compared character by character, spaces included. The operation name is
    // followed by two spaces, or by nothing when there are no arguments. The TrackEvent overloads
    // differ in their spacing and labels: with 4 and 5 the parameters are set off by two spaces
    // and called eventParam and eventParam2, while 7, "a", "b" gives single spaces and eventParam1
    // to eventParam3. A place that is left out vanishes from both the line and the kit's entry,
    // and zero or negative amounts pass through unchanged.
    const std::vector<Case> cases{
        {[] { BraskKitManager::ShowInterstitial("ad_interstitial_level_complete"); },
         "-----[BraskKit]: ShowInterstitial  place:ad_interstitial_level_complete",
         "showInterstitial ad_interstitial_level_complete"},
        {[] { BraskKitManager::ShowInterstitial("ad_interstitial", [] {}); },
         "-----[BraskKit]: ShowInterstitial  place:ad_interstitial", "showInterstitial ad_interstitial"},
        {[] { BraskKitManager::TrackLevelStarted(3); }, "-----[BraskKit]: TrackLevelStarted  level:3",
         "trackLevelStarted 3"},
        {[] { BraskKitManager::TrackLevelCompleted(3, 0); }, "-----[BraskKit]: TrackLevelCompleted  level:3 score:0",
         "trackLevelCompleted 3 0"},
        {[] { BraskKitManager::TrackLevelFailed(4, 7); }, "-----[BraskKit]: TrackLevelFailed  level:4 score:7",
         "trackLevelFailed 4 7"},
        {[] { BraskKitManager::TrackStageStarted(2); }, "-----[BraskKit]: TrackStageStarted  level:2",
         "trackStageStarted 2"},
        {[] { BraskKitManager::TrackStageCompleted(1, 2); }, "-----[BraskKit]: TrackStageCompleted  stage:1 level:2",
         "trackStageCompleted 1 2"},
        {[] { BraskKitManager::TrackStageFailed(1, 2); }, "-----[BraskKit]: TrackStageFailed  stage:1 level:2",
         "trackStageFailed 1 2"},
        {[] { BraskKitManager::TrackItem("knife_2"); }, "-----[BraskKit]: TrackItem  item:knife_2",
         "trackItem knife_2"},
        {[] { BraskKitManager::TrackScreen("game_screen"); }, "-----[BraskKit]: TrackScreen  screen:game_screen",
         "trackScreen game_screen"},
        {[] { BraskKitManager::TrackClick("cutting_skip", "game_screen"); },
         "-----[BraskKit]: TrackClick  screen:cutting_skip element:game_screen", "trackClick cutting_skip game_screen"},
        {[] { BraskKitManager::TrackSoftIncome(50, 120, "level_finish"); },
         "-----[BraskKit]: TrackSoftIncome  amount:50 total:120 place:level_finish",
         "trackSoftIncome 50 120 level_finish"},
        {[] { BraskKitManager::TrackSoftOutcome(30, 200, "reward_ingredients_screen"); },
         "-----[BraskKit]: TrackSoftOutcome  amount:30 total:200 place:reward_ingredients_screen",
         "trackSoftOutcome 30 200 reward_ingredients_screen"},
        {[] { BraskKitManager::TrackHardIncome(5, 0, "day_result_screen"); },
         "-----[BraskKit]: TrackHardIncome  amount:5 total:0 place:day_result_screen",
         "trackHardIncome 5 0 day_result_screen"},
        {[] { BraskKitManager::TrackHardOutcome(-2, 9, "hub_screen"); },
         "-----[BraskKit]: TrackHardOutcome  amount:-2 total:9 place:hub_screen", "trackHardOutcome -2 9 hub_screen"},
        {[] { BraskKitManager::TrackSoftIncome(1, 2); }, "-----[BraskKit]: TrackSoftIncome  amount:1 total:2",
         "trackSoftIncome 1 2"},
        {[] { BraskKitManager::TrackSoftOutcome(1, 2); }, "-----[BraskKit]: TrackSoftOutcome  amount:1 total:2",
         "trackSoftOutcome 1 2"},
        {[] { BraskKitManager::TrackHardIncome(1, 2); }, "-----[BraskKit]: TrackHardIncome  amount:1 total:2",
         "trackHardIncome 1 2"},
        {[] { BraskKitManager::TrackHardOutcome(1, 2); }, "-----[BraskKit]: TrackHardOutcome  amount:1 total:2",
         "trackHardOutcome 1 2"},
        {[] { BraskKitManager::TrackEvent("start"); }, "-----[BraskKit]: TrackEvent  eventName:start",
         "trackEvent start"},
        {[] { BraskKitManager::TrackEvent("e", 4); }, "-----[BraskKit]: TrackEvent  eventName:e  eventParam:4",
         "trackEvent e 4"},
        {[] { BraskKitManager::TrackEvent("e", 4, 5); },
         "-----[BraskKit]: TrackEvent  eventName:e  eventParam:4  eventParam2:5", "trackEvent e 4 5"},
        {[] { BraskKitManager::TrackEvent("e", std::string("x")); },
         "-----[BraskKit]: TrackEvent  eventName:e  eventParam:x", "trackEvent e x"},
        {[] { BraskKitManager::TrackEvent("e", 1, 2, "x"); },
         "-----[BraskKit]: TrackEvent  eventName:e eventParam1:1 eventParam2:2  eventParam:x", "trackEvent e 1 2 x"},
        {[] { BraskKitManager::TrackEvent("e", 1, 2, 3, "x"); },
         "-----[BraskKit]: TrackEvent  eventName:e eventParam1:1 eventParam2:2 eventParam3:3  eventParam:x",
         "trackEvent e 1 2 3 x"},
        {[] { BraskKitManager::TrackEvent("slot_on_screen", "get_gems", "available"); },
         "-----[BraskKit]: TrackEvent  eventName:slot_on_screen eventParam:get_gems eventParam2:available",
         "trackEvent slot_on_screen get_gems available"},
        {[] { BraskKitManager::TrackEvent("e", 7, "a", "b"); },
         "-----[BraskKit]: TrackEvent  eventName:e eventParam1:7 eventParam2:a eventParam3:b", "trackEvent e 7 a b"},
        {[] { BraskKitManager::TrackEvent("item", 0, 2, "knife_red", "Knife"); },
         "-----[BraskKit]: TrackEvent  eventName:item eventParam1:0 eventParam2:2 eventParam3:knife_red "
         "eventParam4:Knife",
         "trackEvent item 0 2 knife_red Knife"},
        {[] { BraskKitManager::ShowBanner(); }, "-----[BraskKit]: ShowBanner", "showBanner"},
        {[] { BraskKitManager::HideBanner(); }, "-----[BraskKit]: HideBanner", "hideBanner"},
        {[] { BraskKitManager::ShowRateAppPopup(); }, "-----[BraskKit]: ShowRateAppPopup", "showRateAppPopup"},
    };
    for (const Case& c : cases) {
        // Taken before the call, so that the growth of the list can be pinned to this case.
        const size_t before = KitCalls();
        c.call();
        // Matching a list of one also fails when a line is written twice. Taking the lines here
        // leaves the log empty for the next case.
        EXPECT_THAT(TakeLines(), ElementsAre(c.line));
        // This has to stop the test: if nothing was added, the last entry read below would belong
        // to the case before. The line is printed to show which case failed.
        ASSERT_EQ(KitCalls(), before + 1) << c.line;
        EXPECT_EQ(BraskKit::calls().back(), c.kitCall);
    }
}

TEST_F(BraskKitManagerTest, AvailabilityIsLoggedAfterTheKitAnswers) {
    // The line holds the result, so it can be written only once the kit has answered. The result
    // is spelled True or False with a capital.
    EXPECT_TRUE(BraskKitManager::IsRewardedAvailable("ad_rewarded_hub_get_gems"));
    EXPECT_THAT(TakeLines(),
                ElementsAre("-----[BraskKit]: IsRewardedAvailable  place:ad_rewarded_hub_get_gems  result:True"));
    // The video is started on the kit itself, so the facade adds no line of its own to those
    // checked below.
    BraskKit::showRewarded("ad_rewarded", {});
    // While a video covers the game, no other is available.
    EXPECT_FALSE(BraskKitManager::IsRewardedAvailable(""));
    // An empty place keeps its label, which leaves two spaces between the colon and the result.
    EXPECT_THAT(TakeLines(), ElementsAre("-----[BraskKit]: IsRewardedAvailable  place:  result:False"));
}

TEST_F(BraskKitManagerTest, TheQueriesWriteNothing) {
    // The kit answers these without a log line from the facade, even for the revocation, which
    // changes something and does appear in the kit's calls.
    EXPECT_TRUE(BraskKitManager::IsInitialized());
    EXPECT_EQ(BraskKitManager::IsGdprApplicable(), GdprApplicability::Unknown);
    BraskKitManager::RevokeGdprConsent();
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_EQ(BraskKit::calls().back(), "revokeGdprConsent");
}

TEST_F(BraskKitManagerTest, WithLogsOffTheKitIsStillCalled) {
    // The flag belongs to the manager instance although the operations are static. It silences the
    // line and must not hold back the call to the kit.
    BraskKitManager::Instance()->showLogs = false;
    BraskKitManager::TrackScreen("shop");
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_EQ(BraskKit::calls().back(), "trackScreen shop");
}

TEST_F(BraskKitManagerTest, CloseCallbacksRunOnceOnALaterFrameAndMayBeEmpty) {
    int interstitialCloses = 0;
    // Interstitials are declined by default, and still report their close.
    EXPECT_FALSE(BraskKitManager::ShowInterstitial("ad_interstitial", [&] { ++interstitialCloses; }));
    EXPECT_FALSE(BraskKitManager::ShowInterstitial("ad_interstitial", Callback{}));
    // Still zero, as the callback must not run inside the call. Both requests are pending here,
    // and the one with an empty callback has to get through the next frames without harm.
    EXPECT_EQ(interstitialCloses, 0);
    Step(2);
    EXPECT_EQ(interstitialCloses, 1);

    BraskKitManager::ShowRewarded("ad_rewarded", {});
    EXPECT_EQ(BraskKit::calls().back(), "showRewarded ad_rewarded");
    // Four seconds is long enough for the video to end by itself. It has to be over before the
    // next request, since no other is available while one is showing.
    Wait(4);
    EXPECT_FALSE(BraskKit::isShowingAdvertisement());

    // Keeping every result in a list checks both the value and that it is reported once.
    std::vector<bool> results;
    BraskKitManager::ShowRewarded("ad_rewarded", [&](bool earned) { results.push_back(earned); });
    EXPECT_TRUE(results.empty());
    Wait(4);
    EXPECT_THAT(results, ElementsAre(true));
}

}  // namespace
}  // namespace julienne
