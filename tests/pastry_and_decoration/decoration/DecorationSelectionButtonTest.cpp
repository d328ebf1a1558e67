/*
 * Takes a selection button through showing, hiding and disabling, and checks at each point whether
 * a click on its Button reaches the class-level OnClick event. The fixture builds two timelines
 * from probe tweens, Make wires them to the component, and Click subscribes, presses and returns
 * the count. Calls made with no Frame between them are tested for their immediate effect.
 */
#include "pastry_and_decoration/decoration/DecorationSelectionButton.h"

#include <gtest/gtest.h>

#include "../../foundation/tween/TweenTest.h"
#include "engine/canvas/Button.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {
namespace {

class DecorationSelectionButtonTest : public TweenTest {
protected:
    MTweenAnimation& Timeline(ProbeTween& tween) {
        MTweenAnimation& timeline = root.Add<MTweenAnimation>();
        timeline.Add(tween, 0);
        timeline.UpdateDuration();
        return timeline;
    }

    DecorationSelectionButton& Make() {
        return root.Add<DecorationSelectionButton>([&](DecorationSelectionButton& b) {
            b.button = &button;
            b.showAnimation = &show;
            b.hideAnimation = &hide;
        });
    }

    /// Clicks the button as a finger would, and counts what reached the class-level event.
    int Click(DecorationSelectionButton& selection) {
        int clicks = 0;
        // The event is shared by the whole class and the lambda captures a local by reference, so
        // the subscription must be disposed of before returning; a later raise would otherwise
        // write to a dead counter.
        Subscription heard = DecorationSelectionButton::OnClick().Add(kUnowned, [&](DecorationSelectionButton& from) {
            EXPECT_EQ(&from, &selection);
            ++clicks;
        });
        if (button.Interactable()) button.onClick.Raise();
        heard.Dispose();
        return clicks;
    }

    // Members are initialised in the order of declaration, so the probe tweens must stand above
    // the timelines built from them.
    Button& button = root.Add<Button>();
    ProbeTween& showTween = Probe(0.25f);
    ProbeTween& hideTween = Probe(0.25f);
    MTweenAnimation& show = Timeline(showTween);
    MTweenAnimation& hide = Timeline(hideTween);
};

TEST_F(DecorationSelectionButtonTest, ItTakesClicksOnlyOnceShownAndNotAfterAHide) {
    DecorationSelectionButton& selection = Make();
    EXPECT_EQ(show.CurrentState(), MTweenState::BeginState);
    EXPECT_EQ(hide.CurrentState(), MTweenState::BeginState);
    EXPECT_EQ(Click(selection), 0) << "disabled at creation";

    selection.Show(false);
    Frame();
    EXPECT_EQ(Click(selection), 0) << "not while the show plays";
    Frame(5);
    EXPECT_EQ(show.CurrentState(), MTweenState::EndState);
    EXPECT_EQ(Click(selection), 1);

    selection.Hide(false);
    EXPECT_EQ(Click(selection), 0) << "a hide takes clicks away at once";
    Frame(5);
    EXPECT_EQ(hide.CurrentState(), MTweenState::EndState);
}

TEST_F(DecorationSelectionButtonTest, AHideDuringTheShowKeepsItDisabledAndADisabledComponentIsSilent) {
    DecorationSelectionButton& selection = Make();
    selection.Show(false);
    Frame();
    selection.Hide(true);
    EXPECT_EQ(hide.CurrentState(), MTweenState::EndState);
    // Eight frames are more than the six that bring a show to its end in the test above, so a show
    // still running behind the hide would have finished by now.
    Frame(8);
    EXPECT_EQ(Click(selection), 0) << "the stopped show must not enable it later";

    selection.Show(true);
    EXPECT_EQ(show.CurrentState(), MTweenState::EndState);
    EXPECT_EQ(Click(selection), 1);
    selection.SetEnabled(false);
    EXPECT_EQ(Click(selection), 0);
}

}  // namespace
}  // namespace julienne
