/*
 * Checks a single MTween through a probe that records each factor applied to it. A play call makes
 * its first step at once and arms a step for each following frame, so PlayForward and Frame(2)
 * together make three steps of a sixteenth of a second. Time moves the tween between its states,
 * and state changes and timed events are raised from within the step. The tests therefore cover
 * ends, loops, clamping and easing first, and then listeners that replay, stop, change or destroy
 * the tween while it is stepping.
 */
#include "foundation/tween/MTween.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "foundation/tween/TweenTest.h"

namespace julienne {
namespace {

using MTweenTest = TweenTest;

TEST_F(MTweenTest, PlayingStepsInsideTheCallThenEveryFrameAndEndsOnce) {
    ProbeTween& tween = Probe(0.25f);
    int ends = 0;
    Count(tween.onSetEndState, ends);
    // Puts the tween at factor 0 with a known state, so the play that follows has a fixed start.
    tween.SetBeginState();
    EXPECT_EQ(tween.LastFactor(), 0);

    tween.PlayForward();
    EXPECT_EQ(tween.CurrentState(), MTweenState::PlayedForward);
    // One step has already been made inside the call: 0.0625 / 0.25.
    EXPECT_EQ(tween.LastFactor(), 0.25f);
    Frame(2);
    EXPECT_EQ(tween.LastFactor(), 0.75f);
    EXPECT_EQ(ends, 0);
    Frame();
    EXPECT_EQ(tween.CurrentState(), MTweenState::EndState);
    EXPECT_EQ(tween.LastFactor(), 1);
    EXPECT_EQ(ends, 1);

    const size_t applied = tween.factors.size();
    Frame(3);
    // Once it has ended the tween applies nothing more, so something else may write the target
    // without being overwritten each frame.
    EXPECT_EQ(tween.factors.size(), applied);
    EXPECT_EQ(ends, 1);
}

TEST_F(MTweenTest, APlayFromTheEndStaysArmedAndPlaysOnOnceMovedBack) {
    ProbeTween& tween = Probe(0.25f);
    int ends = 0;
    tween.SetEndState();
    // Attached after SetEndState, so the event of that jump is not counted.
    Count(tween.onSetEndState, ends);

    tween.PlayForward();
    EXPECT_EQ(tween.CurrentState(), MTweenState::EndState);
    EXPECT_EQ(ends, 0);
    // From 0.25 down to 0.125 is a backward move and sets the state accordingly, but the play call
    // is still armed: the next frames go forward again, to 0.75 and then to the end.
    tween.SetTime(0.125f);
    EXPECT_EQ(tween.CurrentState(), MTweenState::PlayedBackward);
    EXPECT_EQ(tween.LastFactor(), 0.5f);
    Frame();
    EXPECT_EQ(tween.LastFactor(), 0.75f);
    Frame();
    EXPECT_EQ(tween.CurrentState(), MTweenState::EndState);
    EXPECT_EQ(ends, 1);
}

TEST_F(MTweenTest, SettingAStateItIsInDoesNothing) {
    ProbeTween& tween = Probe();
    int begins = 0, ends = 0;
    Count(tween.onSetBeginState, begins);
    Count(tween.onSetEndState, ends);
    tween.SetBeginState();
    const size_t applied = tween.factors.size();
    tween.SetBeginState();
    // Not even the factor is written again, so a repeated call cannot restore a target that
    // something else has changed.
    EXPECT_EQ(tween.factors.size(), applied);
    tween.SetEndState();
    tween.SetEndState();
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // A backward move from the begin and a forward one from the end are ignored.
    tween.SetBeginState();
    // The time is before the begin and the tween already stands there, so the state does not
    // change.
    tween.SetTime(-1);
    EXPECT_EQ(tween.CurrentState(), MTweenState::BeginState);
}

struct EventCase {
    const char* name;
    float time;
    ExecuteFlag flags;
    /// Forward steps from the begin, then backward steps.
    int forwardSteps, backwardSteps;
    int expectedFires;
};

TEST_F(MTweenTest, TimedEventsFireOnEveryCrossingWithInclusiveBounds) {
    const ExecuteFlag both = ExecuteFlag::Forward | ExecuteFlag::Backward;
    const EventCase cases[] = {
        {"at the begin, on the first forward step", 0, ExecuteFlag::Forward, 1, 0, 1},
        {"at the end, in the step that reaches it and not in SetEndState", 0.25f, both, 6, 0, 1},
        {"on a step's exact time, in that step and the next", 0.125f, ExecuteFlag::Forward, 3, 0, 2},
        {"between steps, both ways", 0.1f, both, 6, 6, 2},
        {"forward only, not on the way back", 0.1f, ExecuteFlag::Forward, 6, 6, 1},
        {"backward only", 0.1f, ExecuteFlag::Backward, 6, 6, 1},
    };
    for (const EventCase& c : cases) {
        ProbeTween& tween = Probe(0.25f);
        int fires = 0;
        Count(tween.AddEvent("mark", c.time, c.flags).currentEvent, fires);
        tween.SetBeginState();
        tween.PlayForward();
        // One less than the number of steps, because the play call has made the first itself. The
        // same holds for the way back.
        Frame(c.forwardSteps - 1);
        if (c.backwardSteps > 0) {
            tween.PlayBackward();
            Frame(c.backwardSteps - 1);
        }
        EXPECT_EQ(fires, c.expectedFires) << c.name;
        tween.DestroyComponent();
    }
}

TEST_F(MTweenTest, AnEventTellsItsNameAndWritesTheDebugLog) {
    // The log line is written only with this flag on. It belongs to the application and not to the
    // tween, so it is switched off again below.
    Application::Current().isDebugBuild = true;
    ProbeTween& tween = Probe(0.25f);
    std::string heard;
    tween.AddEvent("lid_open", 0.1f).OnExecute().Add(kUnowned, [&](const std::string& name) { heard = name; });
    tween.PlayForward();
    // The event at 0.1 lies in the second step, from 0.0625 to 0.125; the step inside the call
    // does not reach it.
    Frame();
    EXPECT_EQ(heard, "lid_open");
    EXPECT_EQ(log.infos.back(), "Execute Event 1   lid_open");
    Application::Current().isDebugBuild = false;
    Event<>* found = nullptr;
    EXPECT_TRUE(tween.TryGetEvent("lid_open", found));
    EXPECT_EQ(found, &tween.TweenEvents()[0]->currentEvent);
    // Names are compared with case, and a failed search sets the pointer to null, so an earlier
    // result does not linger in it.
    EXPECT_FALSE(tween.TryGetEvent("Lid_open", found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(MTweenTest, LoopsWrapAndFireTheirEventsOnlyInTheFirstPass) {
    ProbeTween& tween = Probe(0.25f, LoopType::Loop);
    int fires = 0;
    Count(tween.AddEvent("mark", 0.1f).currentEvent, fires);
    tween.SetBeginState();
    tween.PlayForward();
    // Four steps make exactly 0.25, which already belongs to the second pass: the loop count is 2
    // and the factor is back at 0.
    Frame(3);
    EXPECT_EQ(tween.CurrentLoop(), 2);
    EXPECT_EQ(tween.LastFactor(), 0);
    // Eleven steps are 0.6875 s; less two passes of 0.25 that leaves 0.1875, a factor of 0.75. The
    // event was crossed in the first two passes and in the third, but fired in the first only.
    Frame(7);
    EXPECT_EQ(tween.CurrentState(), MTweenState::PlayedForward);
    EXPECT_EQ(tween.LastFactor(), 0.75f);
    EXPECT_EQ(fires, 1);
    // Its end state shows the start value.
    tween.SetEndState();
    EXPECT_EQ(tween.LastFactor(), 0);
    EXPECT_EQ(tween.CurrentTime(), 0);
}

TEST_F(MTweenTest, PingPongRunsThereAndBackAndPlaysBackToItsBegin) {
    ProbeTween& tween = Probe(0.25f, LoopType::PingPong);
    int begins = 0;
    tween.SetBeginState();
    Count(tween.onSetBeginState, begins);
    tween.PlayForward();
    // Six steps make 0.375. The way out took 0.25 and half of the way back is done, so the factor
    // is 0.5. Both ways together count as one loop.
    Frame(5);
    EXPECT_EQ(tween.GlobalTime(), 0.375f);
    EXPECT_EQ(tween.LastFactor(), 0.5f);
    EXPECT_EQ(tween.CurrentLoop(), 1);
    tween.PlayBackward();
    // The global time runs down to 0 in six steps, so the tween passes its far point once more
    // before it reaches the begin.
    Frame(5);
    EXPECT_EQ(tween.CurrentState(), MTweenState::BeginState);
    EXPECT_EQ(begins, 1);
    tween.SetEndState();
    // A ping-pong ends at its far value, where a plain loop ends showing its start value.
    EXPECT_EQ(tween.LastFactor(), 1);
}

TEST_F(MTweenTest, ATweenOfNoLengthJumpsToItsEndsWithoutNaN) {
    for (LoopType loop : EnumValues<LoopType>()) {
        ProbeTween& tween = Probe(0, loop);
        tween.PlayForward();
        Frame(2);
        // The end state is required only without looping; for the other types the test asks for
        // finite factors and a clean return to the begin.
        if (loop == LoopType::None) {
            EXPECT_EQ(tween.CurrentState(), MTweenState::EndState);
            EXPECT_EQ(tween.LastFactor(), 1);
        }
        tween.PlayBackward();
        Frame(2);
        EXPECT_EQ(tween.CurrentState(), MTweenState::BeginState) << EnumName(loop);
        EXPECT_EQ(tween.LastFactor(), 0) << EnumName(loop);
        for (float factor : tween.factors) EXPECT_TRUE(std::isfinite(factor)) << EnumName(loop);
        tween.DestroyComponent();
    }
}

TEST_F(MTweenTest, OnlyTweensThatIgnoreTheTimeScaleRunWhileItIsZero) {
    struct Case {
        bool ignoresScale;
        float scale;
        float expectedTime;
    };
    for (const Case& c : {Case{false, 0, 0}, Case{true, 0, 3 * kStep}, Case{false, 0.5f, 1.5f * kStep}}) {
        Time::SetScale(c.scale);
        // Lets a frame pass under the new scale before the tween makes the step inside its play
        // call.
        Frame();
        ProbeTween& tween = Probe(1);
        tween.ignoreTimeScale = c.ignoresScale;
        tween.PlayForward();
        Frame(2);
        // Three steps in each case: one in the call and two frames. At half scale they add up to
        // 1.5 steps.
        EXPECT_EQ(tween.GlobalTime(), c.expectedTime) << c.ignoresScale << " at " << c.scale;
        tween.DestroyComponent();
    }
    Time::SetScale(1);
}

TEST_F(MTweenTest, RelativeTimeIsClampedAndReachesTheEnd) {
    ProbeTween& tween = Probe(0.25f);
    int ends = 0;
    Count(tween.onSetEndState, ends);
    // 1.5 is limited to 1, so the time becomes 0.25 and not 0.375, and the end is reached with its
    // event.
    tween.SetRelativeTime(1.5f);
    EXPECT_EQ(tween.CurrentState(), MTweenState::EndState);
    EXPECT_EQ(tween.GlobalTime(), 0.25f);
    EXPECT_EQ(ends, 1);
}

TEST_F(MTweenTest, EasingShapesTheFactor) {
    ProbeTween& tween = Probe(1);
    tween.easingMethod = EasingMethod::EaseIn;
    EXPECT_EQ(tween.GetTweenFactor(0.49f), 0);  // Step is the default type.
    EXPECT_EQ(tween.GetTweenFactor(0.5f), 1);
    tween.easingMethod = EasingMethod::EaseInOut;
    tween.easingType = EasingType::Quadratic;
    // The first half of a quadratic ease in and out is 2 * t * t, here 2 * 0.0625 = 0.125.
    EXPECT_FLOAT_EQ(tween.GetTweenFactor(0.25f), 0.125f);
    tween.easingMethod = EasingMethod::Curve;
    EXPECT_EQ(tween.GetTweenFactor(1.5f), 1.5f);  // without a curve, linear and unclamped
    tween.currentCurve = Curve::Linear(0, 0, 1, 2);
    EXPECT_EQ(tween.GetTweenFactor(1.5f), 2);  // the curve is read at the clamped time
}

// A listener that replays or stops the tween inside the play call's own first step has the last word: the call
// must not arm its own step on top.
TEST_F(MTweenTest, AListenerOfTheFirstStepDecidesWhatHappensNext) {
    {
        // The tween lasts exactly one step, so the play call reaches the end and runs the listener
        // before it returns.
        ProbeTween& tween = Probe(kStep);
        int ends = 0;
        tween.onSetEndState.Add(kUnowned, [&] {
            // The condition limits the replay to the first end, so a tween that wrongly ran
            // forward again would show up as a second end and not bounce for ever.
            if (++ends == 1) tween.PlayBackward();
        });
        tween.SetBeginState();
        tween.PlayForward();
        Frame(3);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(tween.CurrentState(), MTweenState::BeginState);
        tween.DestroyComponent();
    }
    {
        ProbeTween& tween = Probe(kStep);
        int ends = 0;
        tween.onSetEndState.Add(kUnowned, [&] {
            ++ends;
            tween.Stop();
        });
        tween.PlayForward();
        Frame(3);
        EXPECT_EQ(ends, 1);
        // Had the outer call armed its step after the Stop, the frames would have moved the tween
        // out of this state.
        EXPECT_EQ(tween.CurrentState(), MTweenState::None);
    }
}

TEST_F(MTweenTest, ListenersMayClearTheEventAndDestroyTheTweenMidStep) {
    ProbeTween& tween = Probe(0.125f);
    const Ref<ProbeTween> held = &tween;
    int later = 0;
    tween.onSetEndState.Add(kUnowned, [&] {
        // The first listener removes itself and the one after it while the event is being raised.
        // The second is still called once, so removal takes effect for later events only.
        tween.onSetEndState.RemoveAll();
        root.Destroy();
    });
    Count(tween.onSetEndState, later);
    tween.PlayForward();
    Frame();
    EXPECT_EQ(later, 1);
    // The destroyed tween is gone once the frame is over, while the rest of its own step could
    // still use it.
    EXPECT_EQ(held.Get(), nullptr);
    Frame(2);
}

TEST_F(MTweenTest, TimedEventListenersMayChangeTheListMidStep) {
    ProbeTween& tween = Probe(0.25f);
    int second = 0;
    tween.AddEvent("first", 0.05f).currentEvent.Add(kUnowned, [&] {
        // The list grows from 2 entries to 22 while the step is going through it, so the step must
        // not depend on where the list was stored when it began.
        for (int i = 0; i < 20; ++i) tween.AddEvent("added", 0.05f);
    });
    Count(tween.AddEvent("second", 0.06f).currentEvent, second);
    tween.PlayForward();
    // Both events, at 0.05 and 0.06, lie in the step from 0 to 0.0625 that the call makes, so no
    // frame is needed.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(tween.TweenEvents().size(), 22u);
}

TEST_F(MTweenTest, PlayOnCreateStartsWhenTheNodeWakes) {
    Node& node = Node::CreateDormant("dormant");
    ProbeTween& tween = node.Add<ProbeTween>([](ProbeTween& added) { added.playOnCreate = true; });
    // Adding the component is not enough to start it, even with playOnCreate set; the node has to
    // wake.
    EXPECT_TRUE(tween.factors.empty());
    node.Wake();
    EXPECT_EQ(tween.CurrentState(), MTweenState::PlayedForward);
    // It keeps running on an inactive node.
    node.SetActive(false);
    Frame();
    // One step was made on waking and one in the frame after the node was switched off, so
    // switching a node off does not pause its tween.
    EXPECT_EQ(tween.GlobalTime(), 2 * kStep);
}

}  // namespace
}  // namespace julienne
