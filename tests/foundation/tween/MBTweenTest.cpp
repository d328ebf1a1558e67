/*
 * Drives the MBTween family through scripted frames and checks the values, events and enabled
 * flags that result. The tests build tweens under a shared root, mostly disabled so that nothing
 * plays by itself, then start them with SetEndState or SetBeginState, or place them at once with
 * the Immediately variants. Frame advances a sixteenth of a second at a time, so a tween of 0.25
 * gets its last value in the fourth frame and reports its end in the fifth. Many durations are
 * sums of binary fractions, which lets those checks compare floats for exact equality.
 */
#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "foundation/tween/MBTweenAnimation.h"
#include "foundation/tween/MBTweenAnimationComposite.h"
#include "foundation/tween/MBTweenBezierCurve.h"
#include "foundation/tween/MBTweenBezierSplineMover.h"
#include "foundation/tween/MBTweenCanvasGroup.h"
#include "foundation/tween/MBTweenColor.h"
#include "foundation/tween/MBTweenFOV.h"
#include "foundation/tween/MBTweenPosition.h"
#include "foundation/tween/MBTweenRectTransformSize.h"
#include "foundation/tween/MBTweenScale.h"
#include "foundation/tween/MBTweenSpriteAnimation.h"
#include "foundation/tween/TweenTest.h"

namespace julienne {
namespace {

// Keeps each factor it is given and writes it to no target, so a test can search the whole run for
// a NaN afterwards.
class ProbeOlderTween final : public MBTweenBase {
public:
    std::vector<float> factors;

protected:
    void UpdateTweenWithFactor(float factor) override { factors.push_back(factor); }
};

class MBTweenTest : public TweenTest {
protected:
    /// A disabled position tween from x = 0 to x = 1 of its own child.
    MBTweenPosition& Mover(float duration) {
        Node& moved = root.AddChild("moved");
        return root.Add<MBTweenPosition>([&](MBTweenPosition& tween) {
            // Has to happen inside the setup callback: a tween that is enabled when it is created
            // starts playing without being asked.
            tween.SetEnabled(false);
            tween.duration = duration;
            tween.target = &moved;
            tween.endPosition = {1, 0, 0};
        });
    }
    // Needs a tween with a target. For a mover the result equals the eased factor, because the way
    // runs from 0 to 1.
    static float X(const MBTweenPosition& tween) { return tween.target->LocalPosition().x; }
    MBTweenAnimation& Timeline() { return root.Add<MBTweenAnimation>(); }
};

TEST_F(MBTweenTest, AnEnabledTweenPlaysOnceOnCreationAfterItsDelay) {
    for (const bool enabled : {true, false}) {
        // A dormant node lets the listener be attached before anything can play; Wake is what
        // starts the tween.
        Node& node = Node::CreateDormant("popping");
        MBTweenScale& pop = node.Add<MBTweenScale>([&](MBTweenScale& tween) {
            tween.SetEnabled(enabled);
            tween.delay = 0.125f;
            tween.duration = 0.25f;
            tween.startScale = Vector3::Zero();
            tween.endScale = Vector3::One();
        });
        int ends = 0;
        Count(pop.OnEndStateSet(), ends);
        node.Wake();
        // The start value is written during Wake, before the first frame and in spite of the
        // delay. The disabled tween leaves the scale at one.
        EXPECT_EQ(node.LocalScale(), enabled ? Vector3::Zero() : Vector3::One());
        if (!enabled) {
            Frame(10);
            EXPECT_EQ(node.LocalScale(), Vector3::One());
            continue;
        }
        // The delay of 0.125 is two frames. The first shows nothing, the second uses the delay up
        // and already moves by 0.0625 / 0.25 = 0.25, and three more reach 1.
        Frame();
        EXPECT_EQ(node.LocalScale().x, 0);
        Frame();
        EXPECT_EQ(node.LocalScale().x, 0.25f);
        Frame(3);
        EXPECT_EQ(node.LocalScale().x, 1);
        // The last value and the end event are one frame apart. A tween that has ended also
        // disables itself, so a later frame does not move it.
        EXPECT_EQ(ends, 0);
        Frame();
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(pop.Enabled());
        EXPECT_TRUE(pop.IsInEndState());
    }
}

TEST_F(MBTweenTest, LoopsRestartAndPingPongsTurnBack) {
    struct Case {
        MBTweenLoopType looping;
        float expectedX;  // a frame after the first end
    };
    for (const Case& c : {Case{MBTweenLoopType::Loop, 0.25f}, Case{MBTweenLoopType::PingPong, 0.75f}}) {
        MBTweenPosition& tween = Mover(0.25f);
        tween.looping = c.looping;
        int completions = 0;
        Count(tween.OnCompleteAction(), completions);
        tween.SetEndState();
        // Four frames reach 1 and the fifth reports the completion. The sixth is the first step of
        // the next pass: 0 + 0.25 for a loop, 1 - 0.25 = 0.75 for a ping-pong.
        Frame(5);
        EXPECT_EQ(completions, 1);
        Frame();
        EXPECT_EQ(X(tween), c.expectedX) << EnumName(c.looping);
        EXPECT_TRUE(tween.Enabled());
        // A looping tween stays enabled after a completion, so it would run on beside the tween of
        // the next case.
        tween.Stop();
    }
}

TEST_F(MBTweenTest, CurvesAndEasingShapeTheFactor) {
    MBTweenPosition& tween = Mover(0.25f);
    // DoubleCurve chooses by direction: endStateCurve shapes the way to the end, beginStateCurve
    // the way back. The constant curve gives 0.5 at whatever time it is read, so one backward
    // frame is enough to recognise it.
    tween.easingMethod = MBTweenEasingMethod::DoubleCurve;
    tween.endStateCurve = Curve::Linear(0, 0, 1, 2);
    tween.beginStateCurve = Curve::Constant(0.5f);
    tween.SetEndState();
    Frame(2);
    EXPECT_EQ(X(tween), 1);  // half way along a curve that ends at 2
    tween.SetBeginState();
    Frame();
    EXPECT_EQ(X(tween), 0.5f);
    tween.easingMethod = MBTweenEasingMethod::EaseIn;
    tween.easingType = MBTweenEasingType::Quadratic;
    // The new run starts from zero and not from where the backward one stood: two frames make 0.5,
    // and 0.5 squared is 0.25.
    tween.SetEndState();
    Frame(2);
    EXPECT_EQ(X(tween), 0.25f);
}

TEST_F(MBTweenTest, ATweenOfNoLengthEndsAtOnceWithoutNaN) {
    ProbeOlderTween& tween = root.Add<ProbeOlderTween>([](ProbeOlderTween& added) {
        added.SetEnabled(false);
        added.duration = 0;
    });
    // With a duration of 0 and no time passing, dividing elapsed time by duration would be 0 / 0,
    // which is the NaN the last line looks for.
    Time::SetScale(0);
    Frame();
    tween.SetEndState();
    Frame(2);  // frames of no time: it waits at its start
    Time::SetScale(1);
    Frame(2);
    EXPECT_TRUE(tween.IsInEndState());
    tween.SetBeginState();
    Frame(2);
    EXPECT_TRUE(tween.IsInBeginState());
    for (float factor : tween.factors) EXPECT_TRUE(std::isfinite(factor));
}

TEST_F(MBTweenTest, ATimelinePlaysBackMirroredInTime) {
    MBTweenPosition& first = Mover(0.5f);
    MBTweenPosition& second = Mover(0.5f);
    MBTweenAnimation& timeline = Timeline();
    timeline.Add(first, 0);
    timeline.Add(second, 0.5f);
    // The second tween starts at 0.5 and lasts 0.5, so the timeline ends at 1.
    EXPECT_EQ(timeline.TotalDuration(), 1);
    timeline.SetEndStateImmediately();
    EXPECT_EQ(X(first), 1);
    EXPECT_EQ(X(second), 1);

    timeline.SetBeginState(0);
    Frame(4);  // a quarter of a second: the later tween goes back first
    EXPECT_EQ(X(first), 1);
    EXPECT_EQ(X(second), 0.5f);
    // The frame in which a delay runs out moves already: the earlier tween has moved for five frames.
    Frame(8);
    // Twelve frames have passed since the call. The mirrored wait of 0.5 runs out in the eighth,
    // so frames 8 to 12 count: 1 - 5 * 0.0625 / 0.5 = 0.375.
    EXPECT_EQ(X(first), 0.375f);
    EXPECT_EQ(X(second), 0);
}

TEST_F(MBTweenTest, PlayingForwardRestartsFromTheBeginAndForwardOnlyTweensSnapBack) {
    MBTweenPosition& tween = Mover(0.25f);
    MBTweenPosition& badge = Mover(0.25f);
    MBTweenAnimation& timeline = Timeline();
    timeline.Add(tween, 0);
    // The third argument makes the badge forward only: on the way back it is set to its begin at
    // once instead of being played.
    timeline.Add(badge, 0, true);
    timeline.SetEndStateImmediately();
    // Both tweens stand at 1 here. The call itself puts them back to 0, so the forward run has its
    // full way to go without waiting for a frame.
    timeline.SetEndState(0);
    EXPECT_EQ(X(tween), 0);
    EXPECT_EQ(X(badge), 0);
    Frame(6);
    EXPECT_EQ(X(badge), 1);
    // Only the badge has changed when the call returns; the ordinary tween still stands at 1 and
    // needs frames to travel back.
    timeline.SetBeginState(0);
    EXPECT_EQ(X(badge), 0);
    EXPECT_EQ(X(tween), 1);
}

TEST_F(MBTweenTest, PlayedBackItHidesItsRootAndPlayedForwardItShowsItFirst) {
    Node& panel = root.AddChild("panel");
    MBTweenPosition& tween = Mover(0.25f);
    MBTweenAnimation& timeline = Timeline();
    timeline.Add(tween, 0);
    timeline.rootToDeactivate = &panel;
    int begins = 0, ends = 0;
    bool activeWhenBegun = false;
    timeline.OnBeginStateSet().Add(kUnowned, [&] {
        ++begins;
        // Sampled while the event is being raised, which pins the order: the begin event comes
        // first, and the panel is hidden after it. Listeners can therefore still work with an
        // active panel.
        activeWhenBegun = panel.ActiveSelf();
    });
    Count(timeline.OnEndStateSet(), ends);

    timeline.SetEndState(0);
    Frame(8);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timeline.IsAnimationRunning());
    timeline.SetBeginState(0);
    EXPECT_TRUE(timeline.IsAnimationRunning());
    Frame(8);
    EXPECT_EQ(begins, 1);
    EXPECT_TRUE(activeWhenBegun);
    EXPECT_FALSE(panel.ActiveSelf());
    // The panel has to be active when the call returns, without a frame in between, or the forward
    // run would start out of sight.
    timeline.SetEndState(0);
    EXPECT_TRUE(panel.ActiveSelf());
}

TEST_F(MBTweenTest, TheTotalDurationIsTheLatestEndAcrossNestedTimelines) {
    MBTweenAnimation& inner = Timeline();
    inner.Add(Mover(0.5f), 0);
    MBTweenAnimation& outer = Timeline();
    outer.Add(Mover(0.3f), 0.2f);
    outer.Add(inner, 0.1f);
    // The ends are 0.2 + 0.3 = 0.5 and 0.1 + 0.5 = 0.6, and the larger one counts. These are not
    // binary fractions, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(outer.TotalDuration(), 0.6f);
    // A timeline without entries answers -100 and not 0, so a caller has to expect a negative
    // length.
    EXPECT_EQ(Timeline().TotalDuration(), -100);
    // The scale is handed down through the nested timeline to the tween inside it, not just to the
    // direct entries.
    outer.SetDurationScale(2);
    EXPECT_EQ(inner.tweens[0].tween->durationScale, 2);
}

TEST_F(MBTweenTest, AnEmptyTimelineReportsItsBeginNeverItsEnd) {
    MBTweenAnimation& timeline = Timeline();
    int begins = 0, ends = 0;
    Count(timeline.OnBeginStateSet(), begins);
    Count(timeline.OnEndStateSet(), ends);
    // Although it is sent toward the end, a timeline with nothing in it raises its begin event.
    timeline.SetEndState(0);
    Frame(2);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 0);
}

TEST_F(MBTweenTest, ANestedTimelineSetAtOnceNoLongerHoldsUpItsParent) {
    MBTweenAnimation& inner = Timeline();
    inner.Add(Mover(0.25f), 0);
    MBTweenAnimation& outer = Timeline();
    outer.Add(inner, 0);
    int begins = 0;
    Count(outer.OnBeginStateSet(), begins);
    outer.SetEndState(0);
    Frame();
    // The outer timeline is still waiting for the inner one at this point. Setting the inner one
    // directly must also clear its running state, or the outer one would go on waiting for it.
    inner.SetBeginStateImmediately();
    EXPECT_FALSE(inner.IsAnimationRunning());
    Frame(2);
    // The outer timeline was sent toward its end, yet it reports its begin, which is where its
    // only entry now stands.
    EXPECT_EQ(begins, 1);
}

TEST_F(MBTweenTest, ACompositePlaysItsShowForwardAndItsHideBack) {
    MBTweenPosition& shown = Mover(0.125f);
    MBTweenPosition& hidden = Mover(0.125f);
    MBTweenAnimation& show = Timeline();
    show.Add(shown, 0);
    MBTweenAnimation& hide = Timeline();
    hide.Add(hidden, 0);
    auto& both = root.Add<MBTweenAnimationComposite>([&](MBTweenAnimationComposite& composite) {
        composite.showAnim = &show;
        composite.hideAnim = &hide;
    });
    int ends = 0, begins = 0;
    Count(both.OnEndStateSetEvent(), ends);
    Count(both.OnBeginStateSetEvent(), begins);
    both.SetEndState(0);
    EXPECT_TRUE(both.IsAnimationRunning());
    // A tween of 0.125 needs two frames; the other two leave room for the end events to pass from
    // the timeline up to the composite.
    Frame(4);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(both.IsInEndState());
    EXPECT_EQ(X(hidden), 0);
    // Playing back uses the hide timeline, so that one has to stand at its end first to have a way
    // to go. The show timeline is left alone and its tween keeps its 1.
    hide.SetEndStateImmediately();
    both.SetBeginState(0);
    Frame(4);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(X(shown), 1);
    EXPECT_FALSE(both.IsAnimationRunning());
}

TEST_F(MBTweenTest, BezierKindsFollowThreeOrFourPointsAndWarnOtherwise) {
    Node& flyer = root.AddChild("flyer");
    auto& bezier = root.Add<MBTweenBezierCurve>([&](MBTweenBezierCurve& tween) {
        tween.SetEnabled(false);
        tween.target = &flyer;
        tween.bezierPoints = {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}};
    });
    // With four points the curve ends at the fourth. Dropping one leaves three, and the same call
    // then ends at the new last point, (4, 4, 0).
    bezier.SetEndStateImmediately();
    EXPECT_EQ(flyer.Position(), Vector3(4, 0, 0));
    bezier.bezierPoints.pop_back();
    bezier.SetEndStateImmediately();
    EXPECT_EQ(flyer.Position(), Vector3(4, 4, 0));

    Node& a = root.AddChild("a", {1, 0, 0});
    Node& b = root.AddChild("b", {2, 2, 0});
    auto& through = root.Add<MBTweenTransformBezierCurve>([&](MBTweenTransformBezierCurve& tween) {
        tween.SetEnabled(false);
        tween.target = &flyer;
        tween.bezierPoints = {&a, &b};
    });
    through.SetEndState();
    // Two points fit neither kind, so the flyer stays where the previous tween left it, and three
    // frames leave three warnings. The text names MBTweenBezierCurve although the points here are
    // nodes.
    Frame(3);
    EXPECT_EQ(flyer.Position(), Vector3(4, 4, 0));
    EXPECT_EQ(log.warnings.size(), 3u);
    EXPECT_EQ(log.warnings[0], "MBTweenBezierCurve: bezier points count should be 3 or 4!");
}

TEST_F(MBTweenTest, TheSplineMoverRidesOneCurveAndFacesAlongIt) {
    Node& path = root.AddChild("path", {0, 0, 10});
    BezierSpline& spline = path.Add<BezierSpline>();
    // Seven points make two cubic curves that share the point (3, 0, 0): the first runs along x,
    // the second along z. Index 1 selects the second.
    spline.SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 1}, {3, 0, 2}, {3, 0, 3}});
    Node& cart = root.AddChild("cart");
    auto& mover = root.Add<MBTweenBezierSplineMover>([&](MBTweenBezierSplineMover& tween) {
        tween.SetEnabled(false);
        tween.spline = &spline;
        tween.target = &cart;
        tween.curveIndex = 1;
        tween.applyDirection = true;
    });
    mover.SetEndStateImmediately();
    // The path node stands at z = 10, so the local end (3, 0, 3) is (3, 0, 13) in the world.
    EXPECT_EQ(cart.Position(), Vector3(3, 0, 13));
    EXPECT_EQ(cart.Forward(), Vector3(0, 0, 1));
    // Short of the last 5 % of the way, the axis turns by the damping share only.
    mover.followVector = MBTweenBezierSplineMover::FollowVector::FollowRight;
    mover.SetBeginStateImmediately();
    EXPECT_EQ(cart.Position(), Vector3(3, 0, 10));
    EXPECT_EQ(cart.Forward(), Vector3(0, 0, 1));
    // A damping of 1 gives the full turn in one application, and the right axis then lies along
    // the curve.
    mover.followDamping = 1;
    mover.SetBeginStateImmediately();
    EXPECT_EQ(cart.Right(), Vector3(0, 0, 1));

    // Without a spline there is nothing to follow, and the mover turns itself off instead of
    // failing.
    mover.spline = nullptr;
    mover.SetEndState();
    Frame(2);
    EXPECT_FALSE(mover.Enabled());
}

TEST_F(MBTweenTest, ValueKindsFindTheirTargetsAndWriteThem) {
    Node& canvas = root.AddChild("canvas");
    canvas.Add<RectTransform>();
    Node& icon = canvas.AddChild("icon");
    RectTransform& rect = icon.Add<RectTransform>();
    Image& image = icon.Add<Image>();
    // No target is given to the colour, size and scale tweens: they have to find the Image and the
    // RectTransform on their own node.
    auto& colour = icon.Add<MBTweenColor>([](MBTweenColor& tween) {
        tween.SetEnabled(false);
        tween.endColor = Color(1, 0, 0, 1);
    });
    auto& size = icon.Add<MBTweenRectTransformSize>([](MBTweenRectTransformSize& tween) {
        tween.SetEnabled(false);
        tween.endSize = {100, 50};
        tween.duration = 0.25f;
        tween.easingMethod = MBTweenEasingMethod::Curve;
        // The curve rises to 2, which would make the size (200, 100) if the factor were not
        // limited to 1.
        tween.curve = Curve::Linear(0, 0, 1, 2);
    });
    auto& scale = icon.Add<MBTweenScale>([](MBTweenScale& tween) {
        tween.SetEnabled(false);
        tween.endScale = {2, 2, 2};
    });
    std::vector<SpritePtr> sprites{Sprite::From(nullptr), Sprite::From(nullptr), Sprite::From(nullptr)};
    auto& flipbook = icon.Add<MBTweenSpriteAnimation>([&](MBTweenSpriteAnimation& tween) {
        tween.SetEnabled(false);
        tween.targetImage = &image;
        tween.sprites = sprites;
        tween.duration = 0.25f;
    });
    colour.SetEndStateImmediately();
    size.SetEndState();
    Frame(5);
    scale.SetEndStateImmediately();
    EXPECT_EQ(image.GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(rect.SizeDelta(), Vector2(100, 50));  // clamped
    EXPECT_EQ(scale.uiTarget.Get(), &rect);
    EXPECT_EQ(icon.LocalScale(), Vector3(2, 2, 2));

    flipbook.SetEndState();
    // 0.5 * 3 = 1.5, rounded down to index 1.
    Frame(2);  // a factor of 0.5: the second of three
    EXPECT_EQ(image.GetSprite(), sprites[1]);
    // The run is over and shows the first sprite again, not the third: a factor of 1 gives index
    // 3, which wraps to 0.
    Frame(3);
    EXPECT_EQ(image.GetSprite(), sprites[0]);

    Camera& camera = root.AddChild("camera").Add<Camera>();
    auto& zoom = camera.GetNode().Add<MBTweenFOV>([](MBTweenFOV& tween) {
        tween.SetEnabled(false);
        tween.startFOV = 40;
        tween.endFOV = 60;
    });
    zoom.SetEndStateImmediately();
    EXPECT_EQ(camera.fieldOfView, 60);
}

TEST_F(MBTweenTest, ATimelineFindsItsBodyOnItsNodeThenBelowThenAbove) {
    // Each case: where bodies are (self, child, parent), and which one the timeline takes.
    struct Case {
        bool onSelf, onChild, onParent;
        const char* expected;
    };
    for (const Case& c : {Case{true, true, true, "self"}, Case{false, true, true, "child"},
                          Case{false, false, true, "parent"}, Case{false, false, false, nullptr}}) {
        // Each case gets its own three-level tree, and a body carries the name of its node, which
        // is how the result is recognised.
        Node& parent = root.AddChild("parent");
        Node& self = parent.AddChild("self");
        Node& child = self.AddChild("child");
        if (c.onParent) parent.Add<Rigidbody>().SetKinematic(true);
        if (c.onChild) child.Add<Rigidbody>().SetKinematic(true);
        if (c.onSelf) self.Add<Rigidbody>().SetKinematic(true);
        MBTweenAnimation& timeline = self.Add<MBTweenAnimation>();
        Rigidbody* body = timeline.CachedRigidbody();
        if (!c.expected) {
            EXPECT_EQ(body, nullptr);
        } else {
            ASSERT_NE(body, nullptr) << c.expected;
            EXPECT_EQ(body->GetNode().Name(), c.expected);
        }
        // Looked up once: a body added later is not seen.
        if (!c.expected) {
            // The empty result is remembered as well. A body has to exist before the first call to
            // CachedRigidbody, or this timeline will not find it.
            self.Add<Rigidbody>().SetKinematic(true);
            EXPECT_EQ(timeline.CachedRigidbody(), nullptr);
        }
        // Destroying the parent takes the whole tree along, and the step lets that happen before
        // the next case builds nodes of the same names.
        parent.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace julienne
