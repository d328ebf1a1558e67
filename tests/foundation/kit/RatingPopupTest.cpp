/*
 * Builds a rating popup and an offer button from bare nodes and follows them through their timed
 * steps. Opening the popup plays its show animation after a delay and its buttons after a longer
 * one, unless a star is clicked first. Closing or rating then reports back once per opening. The
 * offer button swaps two lists of nodes as rewarded videos become available or not.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/platform/Application.h"
#include "foundation/kit/RateUsPopupNew.h"
#include "foundation/kit/UIAdsChecker.h"
#include "foundation/tween/Timeline.h"
#include "kit/BraskKit.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RatingPopupTest : public EngineTest {
protected:
    static constexpr int kStars = 5;

    void SetUp() override {
        // The root stays dormant while its fields are filled in, so the popup first wakes with its
        // buttons and animations in place.
        Node& root = Node::CreateDormant("RatePopup");
        popup = &root.Add<RateUsPopupNew>();
        Node& panel = root.AddChild("Panel");
        Node& buttons = root.AddChild("Buttons");
        // With these values the panel has finished showing at 0.5 + 0.3 = 0.8 s. The buttons begin
        // at 0.5 + 4 = 4.5 s and are done 0.2 s later.
        popup->customPopupDelay = 0.5f;
        popup->starsDelay = 0.2f;
        popup->buttonsDelay = 4;
        popup->showAnimation = &Timeline(panel).Scale(0.3f, 0, 1).Get();
        popup->buttonsShowAnimation = &Timeline(buttons).Scale(0.2f, 0, 1).Get();
        popup->rateButton = &buttons.AddChild("Rate").Add<Button>();
        popup->closeButton = &buttons.AddChild("Close").Add<Button>();
        for (int i = 0; i < kStars; ++i) {
            Node& star = panel.AddChild("Star" + std::to_string(i));
            // Buttons and animations are matched by index, so both lists must grow together.
            popup->starButtons.emplace_back(&star.Add<Button>());
            popup->starOnAnimations.emplace_back(&Timeline(star).Scale(0.1f, 0.5f, 1).Get());
        }
        root.Wake();
        Step();
    }

    void Open() {
        popup->OpenPopup([this] { ++closes; });
    }

    MTweenState StarState(int index) const { return popup->starOnAnimations[index]->CurrentState(); }
    MTweenState ButtonsState() const { return popup->buttonsShowAnimation->CurrentState(); }

    RateUsPopupNew* popup = nullptr;
    int closes = 0;
};

TEST_F(RatingPopupTest, TheThirdStarLightsThreeInTurnAndShowsTheButtonsAtOnce) {
    Open();
    // Just past the 0.8 s at which the panel is fully shown.
    Wait(0.9f);
    EXPECT_EQ(popup->showAnimation->CurrentState(), MTweenState::EndState);
    EXPECT_EQ(ButtonsState(), MTweenState::BeginState);

    // Index 2 is the third star. The stars light 0.2 s apart, at 0, 0.2 and 0.4 s, and the last
    // takes 0.1 s, so the 0.6 s wait below covers all three.
    popup->starButtons[2]->onClick.Raise();
    EXPECT_TRUE(popup->RatingSet());
    Step(2);
    // Less than a second and a half has passed, so the buttons came from the click and not from
    // their own delay.
    EXPECT_NE(ButtonsState(), MTweenState::BeginState);
    EXPECT_NE(StarState(0), MTweenState::BeginState);
    EXPECT_EQ(StarState(1), MTweenState::BeginState) << "the second star waits its turn";
    Wait(0.6f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(StarState(i), MTweenState::EndState) << i;
    EXPECT_EQ(StarState(3), MTweenState::BeginState);

    // The rating is already set, so a later click on a higher star must light nothing more.
    popup->starButtons[4]->onClick.Raise();
    Wait(0.6f);
    EXPECT_EQ(StarState(4), MTweenState::BeginState);
    EXPECT_EQ(closes, 0);
}

TEST_F(RatingPopupTest, ClosingCallsBackOnceWithoutTheStorePage) {
    Open();
    Wait(1);
    popup->closeButton->onClick.Raise();
    // The second click comes while the popup is closing and must not report again.
    popup->closeButton->onClick.Raise();
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(platform.openedUrls, IsEmpty());
    Wait(0.5f);
    // Hiding takes the show animation back to its beginning, where the scale is 0.
    EXPECT_EQ(popup->showAnimation->CurrentState(), MTweenState::BeginState);
}

TEST_F(RatingPopupTest, RatingOpensTheStorePageWhateverTheStars) {
    Open();
    Wait(1);
    // No star was clicked, so the page does not depend on a rating.
    popup->rateButton->onClick.Raise();
    EXPECT_THAT(platform.openedUrls, ElementsAre("market://details?id=" + Application::Identifier()));
    EXPECT_EQ(closes, 1);
}

TEST_F(RatingPopupTest, EachOpeningShowsTheButtonsAfterTheSameDelay) {
    for (int opening = 0; opening < 2; ++opening) {
        Open();
        // At 4.3 s the buttons are still hidden, and at 4.8 s they have finished. The second round
        // would fail if a timer or the shown state were left over from the first.
        Wait(4.3f);
        EXPECT_EQ(ButtonsState(), MTweenState::BeginState) << opening;
        EXPECT_FALSE(popup->IsButtonsShown());
        Wait(0.5f);
        EXPECT_TRUE(popup->IsButtonsShown()) << opening;
        EXPECT_EQ(ButtonsState(), MTweenState::EndState);
        popup->closeButton->onClick.Raise();
        Wait(0.5f);
    }
    EXPECT_EQ(closes, 2);
}

class AdsCheckerTest : public EngineTest {
protected:
    void SetUp() override {
        BraskKit::init({});
        // Availability can be asked for only once the kit is ready.
        ASSERT_TRUE(WaitUntil(BraskKit::isInitialized, 2));
    }
};

TEST_F(AdsCheckerTest, TheListsSwapWithTheVideosAvailability) {
    Node& button = Node::CreateDormant("Offer");
    Node& video = button.AddChild("VideoIcon");
    Node& wait = button.AddChild("WaitIcon");
    button.Add<UIAdsChecker>([&](UIAdsChecker& checker) {
        // Both lists hold an empty entry, at the end of one and the start of the other, which the
        // checker has to step over.
        checker.adsEnableObjects = {&video, nullptr};
        checker.adsDisableObjects = {nullptr, &wait};
        checker.rewardedPlace = "ad_rewarded_hub_get_gems";
    });
    button.Wake();
    EXPECT_TRUE(video.ActiveSelf());
    EXPECT_FALSE(wait.ActiveSelf());

    // While a video plays none is ready; when it closes the checker looks again.
    BraskKit::showRewarded("ad_rewarded", {});
    // Asked for by hand here, while the change back after the video happens with no such call.
    button.Get<UIAdsChecker>()->CheckAds();
    EXPECT_FALSE(video.ActiveSelf());
    EXPECT_TRUE(wait.ActiveSelf());
    Wait(4);
    EXPECT_TRUE(video.ActiveSelf());
    EXPECT_FALSE(wait.ActiveSelf());
}

}  // namespace
}  // namespace julienne
