/*
 * Runs the kit from start-up to shutdown of an advertisement inside the test engine and checks its
 * settings, advertisement callbacks and call log. A test that wants a remote file writes it before
 * Start, which begins initialisation and steps until the kit is ready. Advertisement results come
 * back through callbacks some frames later, so those tests step or wait and then compare what was
 * gathered. While a rewarded card is up, the game's clock and sound are held and the wall clock
 * runs on.
 */
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "kit/AdvertisementCard.h"
#include "kit/BraskKit.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class BraskKitTest : public EngineTest {
protected:
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the kit starts. Writing again replaces the earlier file.
    void WriteRemote(const std::string& text) { std::ofstream(platform.DataFolder() + "/remote_config.json") << text; }

    void Start() {
        BraskKit::init({});
        // Initialisation takes several frames, so this steps until it is done or the limit is
        // reached. A failure here ends only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(WaitUntil(BraskKit::isInitialized, 2));
    }

    // Looks for a part of a line, so tests can name the field or file without fixing the whole
    // wording of the warning.
    bool Warned(const std::string& part) const {
        for (const std::string& line : log.warnings)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(BraskKitTest, StartsOverSomeFramesWithProgressThatNeverFalls) {
    BraskKit::init({});
    EXPECT_FALSE(BraskKit::isInitialized());
    float last = BraskKit::initializedProgress();
    int frames = 0;
    // The count of 200 keeps a start that never completes from hanging the test. It goes up only
    // while the kit is not ready, so after a good start it equals the frames taken.
    while (!BraskKit::isInitialized() && frames++ < 200) {
        Step();
        // Progress may stand still for a frame but not go back.
        EXPECT_GE(BraskKit::initializedProgress(), last);
        last = BraskKit::initializedProgress();
    }
    EXPECT_TRUE(BraskKit::isInitialized());
    EXPECT_GT(frames, 3);
    EXPECT_FLOAT_EQ(BraskKit::initializedProgress(), 1);
}

TEST_F(BraskKitTest, ReadsTheRemoteFileFromTheDataFolder) {
    // The shop value is JSON inside a JSON string: reading the file removes one level of escaping,
    // and the inner text is kept as a string without being parsed.
    WriteRemote(R"({"game_settings": {"rateUsPopupLevel": 9, "shopInfoSerializedString": "{\"data\":[]}"},
                    "kit": {"rewardedAvailable": false, "gdprApplicable": true}})");
    Start();
    EXPECT_EQ(BraskKit::gameConfig().rateUsPopupLevel, 9);
    EXPECT_EQ(BraskKit::gameConfig().shopInfoSerializedString, R"({"data":[]})");
    // Fields absent from the file show the two ways of being unset: an optional stays empty, a
    // number keeps its default.
    EXPECT_FALSE(BraskKit::gameConfig().costValuesSerializedString.has_value());
    EXPECT_FLOAT_EQ(BraskKit::gameConfig().progressionPerLevel, 10.25f);
    EXPECT_FALSE(BraskKit::isRewardedAvailable("ad_rewarded"));
    EXPECT_EQ(BraskKit::isGdprApplicable(), GdprApplicability::Yes);
}

TEST_F(BraskKitTest, AMalformedRemoteFileFallsBackToTheBundledOne) {
    WriteRemote("{\"game_settings\": {");
    Start();
    EXPECT_TRUE(Warned("remote_config.json is not a JSON object"));
    // The broken text contributes nothing: its values come from the fallback, and consent is
    // Unknown rather than No because nothing has stated it.
    EXPECT_EQ(BraskKit::gameConfig().rateUsPopupLevel, 5);
    EXPECT_TRUE(BraskKit::isRewardedAvailable("ad_rewarded"));
    EXPECT_EQ(BraskKit::isGdprApplicable(), GdprApplicability::Unknown);
}

TEST_F(BraskKitTest, AFieldOfTheWrongTypeKeepsItsDefaultAndIsNamed) {
    WriteRemote(R"({"game_settings": {"collectXReward": "many", "gemsRewardMultiplier": 4},
                    "kit": {"interstitials": "yes"}})");
    Start();
    // The text in a number field leaves the default of 3, while its valid neighbour is still read
    // as 4: one bad field does not cost the rest of the file.
    EXPECT_EQ(BraskKit::gameConfig().collectXReward, 3);
    EXPECT_EQ(BraskKit::gameConfig().gemsRewardMultiplier, 4);
    EXPECT_TRUE(Warned("collectXReward"));
    EXPECT_TRUE(Warned("kit.interstitials"));
}

TEST_F(BraskKitTest, ADeclinedInterstitialStillReportsItsCloseLater) {
    Start();
    int closes = 0;
    // False means that nothing is shown, yet the close callback still comes, once. It must not run
    // inside the call, so a caller can finish its own work first.
    EXPECT_FALSE(BraskKit::showInterstitial("ad_interstitial", [&] { ++closes; }));
    EXPECT_EQ(closes, 0);
    Step(2);
    EXPECT_EQ(closes, 1);
}

TEST_F(BraskKitTest, ARewardedVideoIsEarnedOnlyWhenWatchedToTheEnd) {
    Start();
    std::vector<bool> results;
    BraskKit::showRewarded("ad_rewarded", [&](bool earned) { results.push_back(earned); });
    EXPECT_TRUE(BraskKit::isShowingAdvertisement());
    // While one video is showing, another cannot be offered.
    EXPECT_FALSE(BraskKit::isRewardedAvailable("ad_rewarded"));
    ASSERT_TRUE(WaitUntil([&] { return !results.empty(); }, AdvertisementCard::kSeconds + 2));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(BraskKit::isShowingAdvertisement());

    // Closed early, by its own button, it earns nothing.
    BraskKit::showRewarded("ad_rewarded", [&](bool earned) { results.push_back(earned); });
    Step(30);
    Node* close = Node::FindInScene("CloseAdvertisement");
    ASSERT_NE(close, nullptr);
    const std::vector<PressableArea> areas = EventSystem::PressableAreas();
    // With the card up, its close button must be the one thing that can be pressed. Pressing at
    // the point the area reports keeps the test free of the card's layout.
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].node.Get(), close);
    Input::Press(1, areas[0].point);
    Step();
    Input::Release(1, areas[0].point);
    Step(3);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_FALSE(BraskKit::isShowingAdvertisement());
}

// As on a phone, the game stands still while the card covers it: its clock, its timers and its sound; the card counts
// down on the wall clock, and the game goes on from where it stood once the card has gone.
TEST_F(BraskKitTest, TheGameStandsStillWhileAnAdvertisementCoversIt) {
    Start();
    bool fired = false;
    // Half a second of game time, against the 60 frames stepped below, which are one second of
    // wall time. A game clock that kept running would fire it there.
    const Subscription timer = Timer::After(kUnowned, 0.5f, [&] { fired = true; });
    std::vector<bool> results;
    BraskKit::showRewarded("ad_rewarded", [&](bool earned) { results.push_back(earned); });
    const double gameAt = Time::Now();
    const double wallAt = Time::UnscaledNow();
    Step(60);
    EXPECT_TRUE(Time::IsHeld());
    EXPECT_TRUE(AudioSystem::Current().IsHeld());
    EXPECT_NEAR(Time::Now(), gameAt, 1e-6);
    EXPECT_NEAR(Time::UnscaledNow(), wallAt + 1, 0.02);
    EXPECT_FALSE(fired);
    ASSERT_TRUE(WaitUntil([&] { return !results.empty(); }, AdvertisementCard::kSeconds + 2));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(Time::IsHeld());
    EXPECT_FALSE(AudioSystem::Current().IsHeld());
    // 40 frames are about 0.67 seconds, enough for the half second that the timer still had left
    // when the card went up.
    Step(40);
    EXPECT_TRUE(fired);
    EXPECT_GT(Time::Now(), gameAt + 0.5);
}

TEST_F(BraskKitTest, ALongSessionKeepsTheLatestCallsNotAll) {
    for (int level = 0; level < 5000; ++level) BraskKit::trackLevelStarted(level);
    const std::vector<std::string>& calls = BraskKit::calls();
    EXPECT_GE(calls.size(), 1000u);
    EXPECT_LE(calls.size(), 2000u);
    EXPECT_EQ(calls.back(), "trackLevelStarted 4999");
    // The size may lie anywhere from 1000 to 2000, which leaves room for dropping old calls in
    // batches. Whatever the size, the last thousand must be unbroken: levels 4000 to 4999.
    EXPECT_EQ(calls[calls.size() - 1000], "trackLevelStarted 4000");
}

}  // namespace
}  // namespace julienne
