/*
 * Builds tweens through two fluent builders, Timeline and MBTimeline, and plays them in frames of
 * 1/16 s to check step order, end values and events. The popup and screen cases assemble a dormant
 * tree, keep a reference to the finished animation and wake the root before they play or set it;
 * the other two build on the fixture's live root. Durations and delays are binary fractions, so
 * times compare exactly and a frame can land right on the boundary of a step.
 */
#include "foundation/tween/Timeline.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "foundation/tween/MBTimeline.h"
#include "foundation/tween/MTweenScale.h"
#include "foundation/tween/TweenTest.h"

namespace julienne {
namespace {

using TimelineTest = TweenTest;

/// What a popup template would hold.
struct Popup {
    // Plain pointers into the tree below the root given to BuildPopup: they own nothing and hold
    // good while those nodes live.
    Node* shade;
    Node* panel;
    Node* button;
    MTweenAnimation* show;
};

Popup BuildPopup(Node& root) {
    Node& canvas = root.AddChild("canvas");
    canvas.Add<RectTransform>();
    Node& shade = canvas.AddChild("shade");
    shade.Add<Image>();
    Node& panel = canvas.AddChild("panel");
    Node& button = panel.AddChild("button");
    button.Add<Image>();
    // The fade covers 0 to 0.25 s. At(0.125f) lets the panel overlap it, from 0.125 to 0.375 s.
    // Then() starts the button where the panel ends, and its 0.125 s tint closes the timeline at
    // 0.5 s.
    MTweenAnimation& show = Timeline(root)
                                .On(shade)
                                .Fade(0.25f, 0, 1)
                                .On(panel)
                                .At(0.125f)
                                .Scale(0.25f, Vector3::Zero(), Vector3::One(), Ease::OutBack)
                                .Event("pop", 0.125f)
                                .Then()
                                .On(button)
                                .Tint(0.125f, Color::Clear(), Color::White())
                                .Get();
    return {&shade, &panel, &button, &show};
}

TEST_F(TimelineTest, BuildsATimelineThatPlaysThroughItsSteps) {
    // Hides the fixture's live root; this one sleeps until Wake(), so the timeline is built before
    // anything in the tree runs.
    Node& root = Node::CreateDormant("popup");
    const Popup popup = BuildPopup(root);
    EXPECT_EQ(popup.show->Duration(), 0.5f);
    ASSERT_EQ(popup.show->TweensInfos().size(), 3u);
    EXPECT_EQ(popup.show->TweensInfos()[2].delay, 0.375f);
    root.Wake();

    int pops = 0;
    Count(popup.show->TweensInfos()[1].tween->TweenEvents()[0]->currentEvent, pops);
    popup.show->PlayForwardFromStart();
    EXPECT_EQ(popup.shade->Get<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(popup.panel->LocalScale(), Vector3::Zero());
    // Four frames are 0.25 s: the fade has just finished, while the panel has run 0.125 s, half of
    // its own duration.
    Frame(4);
    EXPECT_EQ(popup.shade->Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_GT(popup.panel->LocalScale().x, 1.0f);  // Back overshoots before it settles
    EXPECT_EQ(pops, 1);
    Frame(4);
    EXPECT_EQ(popup.show->CurrentState(), MTweenState::EndState);
    EXPECT_EQ(popup.panel->LocalScale(), Vector3::One());
    EXPECT_EQ(popup.button->Get<Image>()->GetColor(), Color::White());
}

TEST_F(TimelineTest, EveryEaseRunsFromZeroToOne) {
    // Relies on Smooth being the last enumerator and on values without gaps; an ease declared
    // after it would go untested.
    for (int ease = 0; ease <= static_cast<int>(Ease::Smooth); ++ease) {
        Node& node = root.AddChild("eased");
        MTweenAnimation& animation = Timeline(node).Scale(1, 0, 1, static_cast<Ease>(ease));
        // The cast is unchecked and holds because Scale is the one step on this timeline.
        auto& tween = static_cast<MTweenScale&>(*animation.TweensInfos()[0].tween);
        EXPECT_NEAR(tween.GetTweenFactor(0), 0, 1e-6f) << ease;
        EXPECT_NEAR(tween.GetTweenFactor(1), 1, 1e-6f) << ease;
        EXPECT_GT(tween.GetTweenFactor(0.9f), 0.5f) << ease;
    }
}

TEST_F(TimelineTest, OnNextEndCallsOnceAfterClearingTheEvent) {
    MTweenAnimation& animation = Timeline(root).Scale(0.125f, 0, 1);
    int calls = 0, other = 0;
    Count(animation.onSetEndState, other);
    OnNextEnd(animation, &root, [&] { ++calls; });
    animation.PlayForwardFromStart();
    // 0.1875 s passes the 0.125 s end, which raises the event once. The second begin and end below
    // must then reach neither listener.
    Frame(3);
    animation.SetBeginState();
    animation.SetEndState();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other, 1);  // run-time listeners go with it, as waiting callers expect
}

TEST_F(TimelineTest, TheOlderBuilderAuthorsTweensThatWaitToBePlayed) {
    Node& root = Node::CreateDormant("screen");
    Node& body = root.AddChild("body");
    body.Add<RectTransform>();
    MBTweenAnimation& show = MBTimeline(root)
                                 .Hides(body)
                                 .On(body)
                                 .Fade(0.25f, 0, 1)
                                 .Then()
                                 .Scale(0.25f, 0.5f, 1, Ease::OutQuad)
                                 .ForwardOnly()
                                 .Get();
    // A scale that neither end of the tween has (0.5 and 1), so a tween that started by itself
    // would show.
    body.SetLocalScale(3);
    root.Wake();
    Frame(3);
    EXPECT_EQ(body.LocalScale(), Vector3(3, 3, 3));  // nothing played by itself
    EXPECT_EQ(show.TotalDuration(), 0.5f);

    int ends = 0, begins = 0;
    Count(show.OnEndStateSet(), ends);
    Count(show.OnBeginStateSet(), begins);
    show.SetEndState(0);
    Frame(12);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(body.Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(body.LocalScale(), Vector3::One());
    show.SetBeginState(0);
    EXPECT_EQ(body.LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    Frame(12);
    EXPECT_EQ(begins, 1);
    EXPECT_FALSE(body.ActiveSelf());
}

}  // namespace
}  // namespace julienne
