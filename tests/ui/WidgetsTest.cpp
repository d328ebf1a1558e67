/*
 * Checks small interface pieces on the shell's canvas: when an animated button or panel counts as
 * shown, when a finger's stroke counts as a click, how a mask's rectangle is mapped, and which
 * gesture a prompt carries. The tests add their widgets under the Canvas node and act through
 * Input or the widget's own calls. Step and Wait let frames pass in between, because animations
 * and pointer events move on with the frames.
 */
#include <gtest/gtest.h>

#include "content/ui/Ui.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/TapArea.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/input/Input.h"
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
    // Hides the Canvas component type inside these tests, which is why the type is written
    // julienne::Canvas where it is needed.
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
    // Half of the 0.3 s tween, so the hide below interrupts the first show and its callback is
    // left waiting.
    Wait(0.15f);
    wrapper.Hide(false);
    EXPECT_FALSE(wrapper.IsClickable()) << "off at once";
    wrapper.Show(false, [&] { ++shown; });
    // No frame passed since the hide, so the tween is at most at 0.15 + 0.1 = 0.25 s of its 0.3 s.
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

TEST_F(WidgetsTest, AButtonTakesATapThatWobblesButNotASwipeThatStartsOnItWhileAHoldAreaKeepsItsFinger) {
    const auto button = ui::IconButton(Canvas(), "Go", "icons/play");
    button.GetNode().Get<RectTransform>()->SetSizeDelta({300, 300});
    int clicks = 0;
    button->onClick.Add(&button.GetNode(), [&] { ++clicks; });
    Step();
    std::optional<Vector2> middle;
    for (const PressableArea& area : EventSystem::PressableAreas()) {
        if (area.node && area.node->Name() == "Go") middle = area.point;
    }
    ASSERT_TRUE(middle);
    // Input takes screen points while the threshold is in canvas units, so it is scaled: at a
    // scale factor of 2 the slop is twice the threshold.
    const float slop = EventSystem::kDragThreshold * Canvas().Get<julienne::Canvas>()->ScaleFactor();
    // Goes down at `middle`, visits each point in turn, and lifts at the last.
    const auto stroke = [&](std::initializer_list<Vector2> path) {
        Input::Press(0, *middle);
        Step();
        Vector2 last = *middle;
        for (const Vector2 offset : path) {
            // Each offset counts from the press point, not from the previous one. The wobble case
            // goes to 0.5 and then 0.6 of the slop from there, though the way travelled adds up to
            // about 1.28, so the distance from the start decides and not the length of the path.
            last = *middle + offset;
            Input::Move(0, last);
            Step();
        }
        Input::Release(0, last);
        Step();
    };
    const struct {
        const char* name;
        std::initializer_list<Vector2> path;
        int clicks;
    } cases[] = {
        {"a plain tap", {}, 1},
        {"a tap that wobbles inside the threshold", {{slop * 0.5f, 0}, {0, slop * 0.6f}}, 1},
        {"a swipe that ends on the button", {{slop * 1.5f, 0}}, 0},
        {"a swipe that comes back to where it began", {{0, slop * 3}, {0, 0}}, 0},
    };
    // The last case ends where it began and still gives no click: once past the threshold, the
    // press is lost wherever the finger ends.
    for (const auto& c : cases) {
        clicks = 0;
        stroke(c.path);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_FALSE(button->IsHeld()) << c.name;
    }

    // Strayed, the button lets go at once: it no longer looks held while the finger goes on.
    Input::Press(0, *middle);
    Step();
    EXPECT_TRUE(button->IsHeld());
    Input::Move(0, *middle + Vector2{slop * 2, 0});
    Step();
    EXPECT_FALSE(button->IsHeld());
    Input::Release(0, *middle + Vector2{slop * 2, 0});
    Step();

    // An area that is held (to pour, to fill) keeps its finger however far it wanders.
    button.GetNode().SetActive(false);
    const auto area = ui::TouchArea(Canvas(), "Hold");
    int ups = 0;
    area->onPointerUp.Add(&area.GetNode(), [&] { ++ups; });
    Step();
    Input::Press(0, *middle);
    Step();
    Input::Move(0, *middle + Vector2{0, slop * 3});
    Step();
    EXPECT_EQ(ups, 0);
    Input::Release(0, *middle + Vector2{0, slop * 3});
    Step();
    EXPECT_EQ(ups, 1);
}

TEST_F(WidgetsTest, APanelShownHalfWayPlaysTheRestAndIsShownAtTheEnd) {
    const auto box = ui::Box(Canvas(), "Panel", {100, 100});
    auto& panel = box.GetNode().Add<BasePanel>([&](BasePanel& p) {
        p.showAnimation = &Timeline(box).On(box).Scale(1, 0, 1).Get();
        p.hideAnimation = &Timeline(box).On(box).Scale(1, 1, 0).Get();
    });
    // Both timelines are put where the scale is 0, the hidden state: the show at its start, the
    // hide at its end.
    panel.showAnimation->SetBeginState();
    panel.hideAnimation->SetEndState();
    EXPECT_FALSE(panel.IsShown());
    panel.showAnimation->SetRelativeTime(0.5f);
    bool done = false;
    panel.Show(false, false, [&] { done = true; });
    EXPECT_FALSE(panel.IsShown());
    // Half of the 1 s show is left. After 0.4 s it is still running and after 0.6 s it is over,
    // which a replay from the start would not be.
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
    // A 200 by 100 picture centred on (300, 0) has its lower left corner at (300 - 100, 0 - 50) =
    // (200, -50).
    EXPECT_NEAR(r.x, 200, 0.01f);
    EXPECT_NEAR(r.y, -50, 0.01f);
    EXPECT_NEAR(r.width, 200, 0.01f);
    // The mapping is x * scale + offset: x = 200 gives 200 / 200 - 1 = 0, and the right edge, x =
    // 400, gives 1.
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
    // The result is not checked, so this test also passes with no folder set or no renderer.
    SaveShot("prompts");
}

}  // namespace
}  // namespace julienne
