/*
 * Moves a small node tree with animation clips and checks poses, state changes, layers and clip
 * events. Most tests build a controller, give it to AddAnimator and call Update with chosen time
 * steps, so that the expected pose can be worked out by hand. Others let engine frames drive the
 * animator. The EventLog on the root, beside the animator, records the clip events that the tests
 * count.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipEventReceiver.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

/// Counts the events that reach its node, as the game's event controller would hear them.
class EventLog : public Component, public ClipEventReceiver {
public:
    // Joins function and argument with a colon, the form that EventsFireOncePerCrossing compares
    // in full.
    void OnClipEvent(const ClipEvent& event) override { heard.push_back(event.function + ":" + event.argument); }
    // Copies nothing, so the log on a copied node starts empty and later holds what the copy
    // itself heard.
    void CopyFrom(const Component&, const CopyMap&) override {}

    std::vector<std::string> heard;
};

class AnimatorTest : public EngineTest {
protected:
    // Builds pan, Arm and Lid, one under the other. Clip paths start below the root, so the lid is
    // "Arm/Lid" and a rename breaks the path.
    void SetUp() override {
        root = &Node::Create("pan");
        arm = &root->AddChild("Arm");
        lid = &arm->AddChild("Lid");
        events = &root->Add<EventLog>();
    }

    Animator& AddAnimator(AnimatorControllerPtr controller) {
        return root->Add<Animator>([&](Animator& animator) { animator.controller = std::move(controller); });
    }

    /// Arm from x = 0 to x = 10 in one second, with an event half way.
    static AnimationClipPtr Slide(bool loop = false) {
        // Between the two keys x runs in a straight line, so at time t it is 10 * t. The scrubbing
        // test relies on this at every step.
        return AnimationClip::Build("Slide", 1)
            .Loop(loop)
            .Position("Arm", {{0, {0, 0, 0}}, {1, {10, 0, 0}}}, true)
            .Event(0.5f, "FireEvent", "{\"eventName\":\"Push\"}");
    }

    // Both keys have the same x, so the pose does not depend on the clip's time, and a blend
    // between two of these shows the blend weight alone.
    static AnimationClipPtr Hold(float x) {
        return AnimationClip::Build("Hold", 1).Position("Arm", {{0, {x, 0, 0}}, {1, {x, 0, 0}}});
    }

    Node* root = nullptr;
    Node* arm = nullptr;
    Node* lid = nullptr;
    EventLog* events = nullptr;
};

TEST_F(AnimatorTest, ClipsMovePartsAndHoldTheirEnd) {
    AnimationClipPtr clip = AnimationClip::Build("Open", 1)
                                .Position("Arm", {{0, {0, 0, 0}}, {1, {10, 0, 0}}}, true)
                                .Rotation("Arm/Lid", {{0, {0, 0, 0}}, {1, {0, 90, 0}}}, true)
                                .Scale("Arm", {{0, {1, 1, 1}}, {1, {2, 2, 2}}}, true)
                                .Active("Arm/Lid", {{0, true}, {0.75f, false}});
    Animator& animator = AddAnimator(AnimatorController::Build().State("Open", clip));
    // Half way through the one-second clip: x is 5, the scale 1.5 and the lid's angle 45 degrees.
    // The lid is still active because its key that switches it off lies at 0.75.
    animator.Update(0.5f);
    EXPECT_NEAR(arm->LocalPosition().x, 5, 1e-4);
    EXPECT_NEAR(arm->LocalScale().y, 1.5f, 1e-4);
    EXPECT_NEAR(lid->LocalEulerAngles().y, 45, 0.1);
    EXPECT_TRUE(lid->ActiveSelf());
    // The time would now be 2.5 s, but the clip does not loop, so it stays at its last keys and
    // the normalized time stops at 1.
    animator.Update(2);
    EXPECT_EQ(arm->LocalPosition(), Vector3(10, 0, 0));
    EXPECT_FALSE(lid->ActiveSelf());
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1);

    // The engine drives it in the late hooks; disabled, it holds still.
    animator.Play("Open", 0, 0);
    Wait(0.25f);
    EXPECT_NEAR(arm->LocalPosition().x, 2.5f, 0.3f);
    animator.SetEnabled(false);
    const Vector3 held = arm->LocalPosition();
    Wait(0.25f);
    EXPECT_EQ(arm->LocalPosition(), held);
}

TEST_F(AnimatorTest, TriggersAreConsumedAndExitTimesReturn) {
    // The builder works in sequence: OnTrigger, AtExit and Blend apply to the transition named
    // just before them. The first state added is the one the animator starts in.
    Animator& animator = AddAnimator(AnimatorController::Build()
                                         .State("Idle", Hold(0))
                                         .State("Toss", Slide())
                                         .Transition("Idle", "Toss")
                                         .OnTrigger("PlayToss")
                                         .Blend(0)
                                         .Transition("Toss", "Idle")
                                         .AtExit(1)
                                         .Blend(0));
    animator.Update(0.1f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.SetTrigger("PlayToss");
    animator.Update(0.1f);
    EXPECT_EQ(animator.CurrentState(), "Toss");
    EXPECT_FALSE(animator.GetTrigger("PlayToss")) << "the transition took the trigger";
    // Twelve steps make 1.2 s, which is past the exit time at the end of the one-second clip. The
    // zero blend then puts the animator in Idle with no transition left running.
    for (int i = 0; i < 12; ++i) animator.Update(0.1f);
    EXPECT_EQ(animator.CurrentState(), "Idle") << "back at the end of the clip";
    animator.Update(0.1f);
    EXPECT_EQ(animator.CurrentState(), "Idle") << "a consumed trigger does not toss again";

    // A trigger that no transition wants stays set.
    animator.SetTrigger("Unknown");
    animator.Update(0.1f);
    EXPECT_TRUE(animator.GetTrigger("Unknown"));
    animator.ResetTrigger("Unknown");
    EXPECT_FALSE(animator.GetTrigger("Unknown"));
}

TEST_F(AnimatorTest, BoolsChooseAndTransitionsBlend) {
    Animator& animator = AddAnimator(AnimatorController::Build()
                                         .State("Rest", Hold(0))
                                         .State("Idle", Hold(10))
                                         .Transition("Rest", "Idle")
                                         .When("PlayIdle")
                                         .Blend(0.4f)
                                         .Transition("Idle", "Rest")
                                         .When("PlayIdle", false)
                                         .Blend(0.4f));
    animator.Update(0.1f);
    EXPECT_EQ(arm->LocalPosition().x, 0);
    animator.SetBool("PlayIdle", true);
    // This update starts the transition but adds nothing to the blend. The next one of 0.2 s out
    // of 0.4 s therefore stands at one half, x = 5; counting this 0.1 s as well would give 7.5.
    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsInTransition());
    animator.Update(0.2f);
    EXPECT_NEAR(arm->LocalPosition().x, 5, 1e-3) << "half way through the blend";
    // Brings the blend to 0.5 s, past its 0.4 s, so the transition is over and x is exactly 10.
    animator.Update(0.3f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(arm->LocalPosition().x, 10);
    animator.SetBool("PlayIdle", false);
    animator.Update(0.1f);
    // The blend back has just begun, yet the state already reads Rest: during a transition
    // CurrentState gives the state being entered.
    EXPECT_EQ(animator.CurrentState(), "Rest");
}

TEST_F(AnimatorTest, LaterLayersOverrideWhatTheyAnimate) {
    AnimationClipPtr tilt = AnimationClip::Build("Tilt", 1)
                                .Rotation("Arm/Lid", {{0, {0, 0, 30}}, {1, {0, 0, 30}}})
                                .Position("Arm", {{0, {0, 7, 0}}, {1, {0, 7, 0}}});
    // States and transitions belong to the layer named before them, and layers are numbered in
    // that order: Base is 0, Tilt is 1.
    Animator& animator = AddAnimator(AnimatorController::Build()
                                         .Layer("Base")
                                         .State("Slide", Slide())
                                         .Layer("Tilt")
                                         .State("Still", nullptr)
                                         .State("Tilted", tilt)
                                         .Transition("Still", "Tilted")
                                         .OnTrigger("PlayTilt")
                                         .Blend(0));
    animator.Update(0.5f);
    EXPECT_NEAR(arm->LocalPosition().x, 5, 1e-3) << "an empty state leaves the base alone";
    animator.SetTrigger("PlayTilt");
    animator.Update(0.1f);
    EXPECT_EQ(animator.CurrentState(1), "Tilted");
    EXPECT_EQ(animator.CurrentState(0), "Slide");
    EXPECT_NEAR(lid->LocalEulerAngles().z, 30, 0.1);
    // The upper layer replaces the whole position and does not add to it. The base clip is at 0.6
    // s and alone would give x = 6, but x reads 0.
    EXPECT_EQ(arm->LocalPosition(), Vector3(0, 7, 0)) << "the upper layer wins";
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnParts) {
    AddAnimator(AnimatorController::Build().State("Slide", Slide()));
    Node& copy = Copy(*root, nullptr);
    Animator& animator = *copy.Get<Animator>();
    // Updates the copy's animator by hand and runs no engine frame, so the original's animator has
    // no chance to move its own arm.
    animator.Update(0.5f);
    EXPECT_NEAR(copy.Find("Arm")->LocalPosition().x, 5, 1e-3);
    EXPECT_EQ(arm->LocalPosition().x, 0) << "the original stays put";
    EXPECT_EQ(copy.Get<EventLog>()->heard.size(), 1u) << "events reach the copy's receivers";
    EXPECT_TRUE(events->heard.empty());
}

TEST_F(AnimatorTest, EventsFireOncePerCrossing) {
    struct Case {
        const char* name;
        bool loop;
        std::vector<float> steps;
        size_t expected;
    };
    // The event lies at 0.5 s. Thirty steps of 0.1 s cross it at 0.5, 1.5 and 2.5 s; one step of
    // 2.2 s crosses it twice. The last row goes to 0.6, back to 0.4 and on to 0.6, which makes
    // three crossings, as playing backwards counts too.
    const std::vector<Case> cases = {
        {"through once", false, {0.3f, 0.3f, 0.3f, 0.3f}, 1},
        {"landing on it, then on", false, {0.5f, 0.25f, 0.25f}, 1},
        {"tiny steps", false, std::vector<float>(100, 0.01f), 1},
        {"three loops", true, std::vector<float>(30, 0.1f), 3},
        {"a step over two loops", true, {2.2f}, 2},
        {"forward, back, forward", false, {0.6f, -0.2f, 0.2f}, 3},
    };
    for (const Case& test : cases) {
        // The log sits on the root that the cases share, so the events of the case before must go
        // first.
        events->heard.clear();
        Animator& animator = AddAnimator(AnimatorController::Build().State("Slide", Slide(test.loop)));
        for (const float step : test.steps) {
            // A negative step plays backwards.
            animator.speed = step < 0 ? -1.0f : 1.0f;
            animator.Update(std::abs(step));
        }
        EXPECT_EQ(events->heard.size(), test.expected) << test.name;
        // Takes this animator off before the next case adds its own; two on one root would both
        // move the arm and write to the same log.
        animator.DestroyComponent();
        Step();
    }
    // Stops the test here if the log is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(events->heard.empty());
    EXPECT_EQ(events->heard.front(), "FireEvent:{\"eventName\":\"Push\"}");
}

TEST_F(AnimatorTest, ScrubbingAtSpeedZeroFiresEachCrossingInBothDirections) {
    Animator& animator = AddAnimator(AnimatorController::Build().State("Walk", Slide()));
    // At speed zero the frames add no time of their own, so the clip's place comes from Play
    // alone.
    animator.speed = 0;
    animator.Rebind();
    const std::vector<float> forward = {0, 0.2f, 0.4f, 0.5f, 0.6f, 0.8f, 1};
    for (const float t : forward) {
        animator.Play("Walk", 0, t);
        Step();
        EXPECT_NEAR(arm->LocalPosition().x, 10 * t, 1e-3);
    }
    // The steps reach 0.5 exactly and then leave it, which still counts as one crossing.
    EXPECT_EQ(events->heard.size(), 1u);
    // Starts at 1, where the forward run ended, so the first step back stands still.
    for (auto t = forward.rbegin(); t != forward.rend(); ++t) {
        animator.Play("Walk", 0, *t);
        Step();
    }
    EXPECT_EQ(events->heard.size(), 2u) << "once more on the way back";
    // From 0 to 0.3 the event at 0.5 is not reached, and the two repeats do not move at all.
    for (int i = 0; i < 3; ++i) {
        animator.Play("Walk", 0, 0.3f);
        Step();
    }
    EXPECT_EQ(events->heard.size(), 2u) << "standing still fires nothing";
}

TEST_F(AnimatorTest, RebindFindsNewPartsAndEnablingRestarts) {
    Animator& animator = AddAnimator(AnimatorController::Build().State("Slide", Slide()));
    animator.Update(0.5f);
    EXPECT_NEAR(arm->LocalPosition().x, 5, 1e-3);

    // The part is swapped for another of the same name.
    arm->SetName("Old");
    Node& replacement = root->AddChild("Arm");
    animator.Update(0.1f);
    // The animator still holds the node it found earlier; a new child is not noticed until Rebind.
    EXPECT_EQ(replacement.LocalPosition().x, 0) << "not bound yet";
    animator.Rebind();
    animator.Update(0.5f);
    // Rebind also starts the clip again: 0.5 s after it x is 5. Had the earlier 0.6 s still
    // counted, the clip would be at its end with x = 10.
    EXPECT_NEAR(replacement.LocalPosition().x, 5, 1e-3);

    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0) << "enabling starts the layer again";

    // Playing a missing state is reported and changes nothing.
    animator.Play("Missing", 0, 0.5f);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(animator.CurrentState(), "Slide");
}

}  // namespace
}  // namespace julienne
