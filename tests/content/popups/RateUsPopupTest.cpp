/*
 * Builds the rating popup from its registered template under a canvas and drives it through its
 * own buttons: open, choose a star, close. The waits let the timelines run out before their states
 * are checked. RegisterAll has to come first, since the template is looked up by name.
 */
#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/popups/RateUsPopup.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "foundation/kit/RateUsPopupNew.h"
#include "foundation/tween/MTweenAnimation.h"
#include "support/EngineTest.h"

namespace julienne::content {
namespace {

using testing::SizeIs;

class RateUsPopupTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterAll();
        Node& scene = Node::Create("Scene");
        const ui::Rig rig = ui::AddRig(scene);
        rig.camera.clearsBackground = true;
        popup = Instantiate<RateUsPopupNew>(Template::Named(kRateUsPopup), &rig.canvas.GetNode());
        // A fatal failure in SetUp keeps the test body from running, so the test can use the popup
        // without checking it again.
        ASSERT_NE(popup, nullptr);
        Step();
    }

    /// Saved for a look when the machine can draw.
    void Picture(const std::string& name) {
        // Without a renderer no picture is taken and the test goes on.
        if (RenderSystem* renderer = OffscreenRenderer()) {
            renderer->Draw(540, 960);
            EXPECT_TRUE(renderer->ReadPixels().SavePng(testing::TempDir() + name));
        }
    }

    RateUsPopupNew* popup = nullptr;
};

TEST_F(RateUsPopupTest, ItIsWiredAndPlaysThroughAnOpening) {
    ASSERT_THAT(popup->starButtons, SizeIs(5));
    ASSERT_THAT(popup->starOnAnimations, SizeIs(5));
    ASSERT_TRUE(popup->rateButton && popup->closeButton && popup->showAnimation && popup->buttonsShowAnimation);

    int closes = 0;
    popup->OpenPopup([&] { ++closes; });
    Wait(0.8f);
    EXPECT_EQ(popup->showAnimation->CurrentState(), MTweenState::EndState);
    popup->starButtons[3]->onClick.Raise();
    Wait(1);
    // Index 3 is the fourth star, so choosing it must light stars 0 to 3 as well as bring in the
    // buttons.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(popup->starOnAnimations[i]->CurrentState(), MTweenState::EndState) << i;
    EXPECT_EQ(popup->buttonsShowAnimation->CurrentState(), MTweenState::EndState);
    Picture("rate_us_popup.png");

    popup->closeButton->onClick.Raise();
    // No wait comes before this check: the callback given to OpenPopup must run inside the click
    // itself, and once.
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace julienne::content
