#include <gtest/gtest.h>

#include "content/ui/Ui.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "level/qte/QuickTimeEvent.h"
#include "ui/ShellFixture.h"
#include "ui/ShellShots.h"
#include "ui/widgets/BasePanel.h"
#include "ui/widgets/SpriteMask.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

namespace ui = content::ui;

class WidgetsTest : public ShellTest {
protected:
    Node& Canvas() const { return *Node::FindInScene("Canvas"); }
};

TEST_F(WidgetsTest, AnAnimatedButtonTakesClicksOnlyOnceShown) {
    const auto holder = ui::Box(Canvas(), "Holder", {200, 200});
    const auto button = ui::IconButton(holder, "Go", "icons/play");
    auto& wrapper = holder.GetNode().Add<UIAnimatedButtonWrapper>([&](UIAnimatedButtonWrapper& w) {
        w.button = button;
        w.showTween = &Timeline(holder).On(holder).Scale(0.3f, 0, 1).Get();
    });
    int shown = 0;
    wrapper.Hide(true);
    EXPECT_FALSE(wrapper.IsClickable());
    wrapper.Show(false, [&] { ++shown; });
    Wait(0.15f);
    wrapper.Hide(false);
    EXPECT_FALSE(wrapper.IsClickable()) << "off at once";
    wrapper.Show(false, [&] { ++shown; });
    Wait(0.1f);
    EXPECT_FALSE(wrapper.IsClickable()) << "still on its way";
    EXPECT_EQ(shown, 0);
    Wait(0.4f);
    EXPECT_TRUE(wrapper.IsClickable());
    EXPECT_EQ(shown, 2) << "both waiting shows complete when the end is reached";
    wrapper.Show(true, [&] { ++shown; });
    EXPECT_EQ(shown, 3) << "an immediate show calls back again";
    EXPECT_TRUE(wrapper.IsClickable());
}

TEST_F(WidgetsTest, APanelShownHalfWayPlaysTheRestAndIsShownAtTheEnd) {
    const auto box = ui::Box(Canvas(), "Panel", {100, 100});
    auto& panel = box.GetNode().Add<BasePanel>([&](BasePanel& p) {
        p.showAnimation = &Timeline(box).On(box).Scale(1, 0, 1).Get();
        p.hideAnimation = &Timeline(box).On(box).Scale(1, 1, 0).Get();
    });
    panel.showAnimation->SetBeginState();
    panel.hideAnimation->SetEndState();
    EXPECT_FALSE(panel.IsShown());
    panel.showAnimation->SetRelativeTime(0.5f);
    bool done = false;
    panel.Show(false, false, [&] { done = true; });
    EXPECT_FALSE(panel.IsShown());
    Wait(0.4f);
    EXPECT_FALSE(done);
    Wait(0.2f);
    EXPECT_TRUE(done) << "only the remaining half";
    EXPECT_TRUE(panel.IsShown());
}

TEST_F(WidgetsTest, AMaskMapsItsRectangleAndALabelGivesUpItsParentsClipping) {
    const auto plain = ui::Box(Canvas(), "NoGraphic", {100, 100});
    SpriteMask& bare = plain.GetNode().Add<SpriteMask>();
    Step();
    EXPECT_EQ(bare.GetCanvasRect(), (Rect{0, 0, 0, 0})) << "no graphic, no canvas";

    const auto picture = ui::Picture(Canvas(), "ui/circle", {200, 100}).At(300, 0);
    SpriteMask& mask = picture.GetNode().Add<SpriteMask>();
    mask.mask = picture;
    const auto clip = ui::Clip(Canvas(), "Clip", {400, 400});
    const auto label = ui::Label(clip, "Masked", 60);
    MaskedSprite& masked = label.GetNode().Add<MaskedSprite>();
    masked.testMask = &mask;
    Step(2);
    const Rect r = mask.GetCanvasRect();
    EXPECT_NEAR(r.x, 200, 0.01f);
    EXPECT_NEAR(r.y, -50, 0.01f);
    EXPECT_NEAR(r.width, 200, 0.01f);
    EXPECT_NEAR(masked.maskScale.x, 1.0f / 200, 1e-6f);
    EXPECT_NEAR(masked.maskOffset.x, -1, 1e-4f) << "the rectangle's lower left maps to 0";
    EXPECT_FALSE(clip.GetNode().Get<Mask>()->Enabled());
}

TEST_F(WidgetsTest, EachPromptCarriesItsGesture) {
    struct Case {
        const char* name;
        QuickTimeEventType type;
        float x, y;
    };
    for (const Case& c : {Case{"Prompt.SwipeUp", QuickTimeEventType::SwipeUp, -250, 500},
                          Case{"Prompt.SwipeRight", QuickTimeEventType::SwipeRight, 250, 500},
                          Case{"Prompt.SwipeLeft", QuickTimeEventType::SwipeLeft, -250, 0},
                          Case{"Prompt.SwipeDown", QuickTimeEventType::SwipeDown, 250, 0},
                          Case{"Prompt.Tap", QuickTimeEventType::Tap, 0, -500}}) {
        Node* prompt = Instantiate(Template::Named(c.name), &Canvas());
        ASSERT_NE(prompt, nullptr) << c.name;
        prompt->SetLocalPosition({c.x, c.y, 0});
        ASSERT_NE(prompt->Get<QuickTimeEvent>(), nullptr);
        EXPECT_EQ(prompt->Get<QuickTimeEvent>()->EventType(), c.type);
    }
    Wait(0.5f);
    SaveShot("prompts");
}

}  // namespace
}  // namespace julienne
