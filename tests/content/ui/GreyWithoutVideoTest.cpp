/*
 * Checks that buttons offering a rewarded video are grey while no video is ready and recover once
 * one is. The tests use up the ready video by showing it through the kit, then let time run until
 * the next has loaded. Grey reads the result from the button's node tree.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/hub/HubTemplates.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "kit/BraskKit.h"
#include "support/EngineTest.h"

namespace julienne::content {
namespace {

class GreyWithoutVideoTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterAll();
        BraskKit::init({});
        // The kit needs time to start, and both tests count on it being ready.
        ASSERT_TRUE(WaitUntil(BraskKit::isInitialized, 2));
        scene = &Node::Create("Scene");
    }

    // A button without a face or cover counts as not grey, which is what the loop over the other
    // hub variants relies on.
    static bool Grey(const Node& button) {
        const Node* cover = button.Find("Face") ? button.Find("Face")->Find("NoVideo") : nullptr;
        return cover && cover->ActiveSelf();
    }

    Node* scene = nullptr;
};

TEST_F(GreyWithoutVideoTest, TheOfferIsGreyExactlyWhileNoVideoIsReady) {
    const auto offer = ui::TextButton(*scene, "Offer", "+10", ui::Style::Violet, {520, 170}, "icons/video");
    ui::GreyWithoutVideo(offer, "ad_rewarded_hub_upgrade");
    const Node& face = *offer->face;
    // Under the icon and the caption, which stay readable on it.
    ASSERT_NE(face.Find("NoVideo"), nullptr);
    EXPECT_EQ(face.Find("NoVideo")->SiblingIndex(), 0);
    EXPECT_FALSE(Grey(offer.GetNode()));

    // A video on show leaves none ready; the next one is loaded as it closes.
    BraskKit::showRewarded("ad_rewarded", {});
    BraskKit::rewardedVideoEvents().Raise(RewardedVideoEvent::Failed);
    // No frame has run since the video was shown, so the cover must already have changed by now.
    EXPECT_TRUE(Grey(offer.GetNode()));
    Wait(4);
    EXPECT_FALSE(Grey(offer.GetNode()));
}

TEST_F(GreyWithoutVideoTest, AnOfferMadeWhileNoVideoIsReadyStartsGrey) {
    // Shown before the button exists, so the button has to read the current state when it is made
    // and cannot depend on a later event.
    BraskKit::showRewarded("ad_rewarded", {});
    Node* button = Instantiate(Template::Named(kHubUpgradeButton), scene);
    ASSERT_NE(button, nullptr);
    const Node* video = button->Find("Rewarded");
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(Grey(*video));
    // Only the video variant has the cover.
    for (const char* other : {"Build", "Upgrade", "NoMoney", "Lock"}) {
        ASSERT_NE(button->Find(other), nullptr) << other;
        EXPECT_FALSE(Grey(*button->Find(other))) << other;
    }
    Wait(4);
    EXPECT_FALSE(Grey(*video));
}

}  // namespace
}  // namespace julienne::content
