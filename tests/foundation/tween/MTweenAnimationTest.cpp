/*
 * Checks how an MTweenAnimation runs a list of child tweens, each with its own delay, on one
 * clock. Animation builds a timeline from pairs of delay and tween, and the tests then play it,
 * scrub it with SetTime or SetRelativeTime, or jump with SetEndState, reading the child's time and
 * last factor to see what reached it. Unlike a single tween, a timeline does not step inside the
 * play call; its first step comes with the next frame. The later tests change the list, the
 * durations or the node tree, some of them in the middle of a step.
 */
#include "engine/reactive/Timer.h"
#include "foundation/tween/MTweenAnimation.h"

#include "engine/core/Time.h"
#include "foundation/tween/TweenTest.h"

namespace julienne {
namespace {

class MTweenAnimationTest : public TweenTest {
protected:
    // The tweens are stored by reference and belong to the root's tree, not to the timeline.
    MTweenAnimation& Animation(std::initializer_list<std::pair<float, ProbeTween*>> entries) {
        MTweenAnimation& animation = root.Add<MTweenAnimation>();
        for (const auto& [delay, tween] : entries) animation.Add(*tween, delay);
        // Has to follow the additions, since it works the length out from the entries. A test that
        // wants another length sets the duration field afterwards.
        animation.UpdateDuration();
        return animation;
    }
};

TEST_F(MTweenAnimationTest, ChildrenWaitForTheirDelayAndEndBeforeTheTimeline) {
    ProbeTween& first = Probe(0.2f);
    ProbeTween& second = Probe(0.2f);
    // The second child ends at 0.3 + 0.2 = 0.5, which is also the end of the timeline, so both
    // ends fall into one step and their order matters.
    MTweenAnimation& animation = Animation({{0, &first}, {0.3f, &second}});
    EXPECT_FLOAT_EQ(animation.Duration(), 0.5f);
    std::vector<std::string> ends;
    first.onSetEndState.Add(kUnowned, [&] { ends.emplace_back("first"); });
    second.onSetEndState.Add(kUnowned, [&] { ends.emplace_back("second"); });
    animation.onSetEndState.Add(kUnowned, [&] { ends.emplace_back("timeline"); });

    animation.PlayForwardFromStart();
    EXPECT_EQ(animation.GlobalTime(), 0);
    // Real frames of 1/60 s, whose sum does not land on 0.5 exactly.
    for (int frame = 0; frame < 60 && ends.size() < 3; ++frame) {
        const float before = animation.GlobalTime();
        const float secondBefore = second.factors.empty() ? 0 : second.LastFactor();
        Step();
        if (before + kFrame < 0.3f) {
            EXPECT_EQ(secondBefore, 0) << "at " << before;
        }
        // Compares two conditions for equality, so an end that comes a frame early fails just like
        // one that comes a frame late.
        EXPECT_EQ(ends.size() == 3, before + kFrame >= 0.5f) << "at " << before;
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "second", "timeline"}));
}

TEST_F(MTweenAnimationTest, ANewTimelineStartsItsClockAtATenthOfASecond) {
    ProbeTween& tween = Probe(1);
    MTweenAnimation& animation = Animation({{0, &tween}});
    animation.PlayForward();
    EXPECT_TRUE(tween.factors.empty());
    Frame();
    // The clock stood at 0.1 before the first step, so one frame leads to 0.1625.
    // PlayForwardFromStart or SetBeginState is needed to begin at 0.
    EXPECT_FLOAT_EQ(tween.GlobalTime(), 0.1f + kStep);

    // A first move to 0 counts as going backward and reaches the begin state, with its event.
    MTweenAnimation& fresh = root.Add<MTweenAnimation>();
    int begins = 0;
    Count(fresh.onSetBeginState, begins);
    // From 0.1 to 0 is a backward move, so the begin state is entered and its event raised even
    // though the timeline has not played yet.
    fresh.SetRelativeTime(0);
    EXPECT_EQ(fresh.CurrentState(), MTweenState::BeginState);
    EXPECT_EQ(begins, 1);
}

TEST_F(MTweenAnimationTest, PlayingTowardTheEndItStandsAtRaisesThatEndAgainOnTheNextFrame) {
    for (const bool endless : {false, true}) {
        ProbeTween& tween = Probe(0.25f);
        MTweenAnimation& animation = Animation({{0, &tween}});
        animation.useInfinityTime = endless;
        animation.SetEndState();
        int ends = 0;
        Count(animation.onSetEndState, ends);
        // Already there: setting the same state again raises nothing.
        animation.SetEndState();
        EXPECT_EQ(ends, 0);
        animation.PlayForward();
        EXPECT_EQ(ends, 0);
        // Playing arms a step even at the end, and that step raises the event once more. An
        // endless timeline has no end to reach, so it stays silent.
        Frame();
        EXPECT_EQ(ends, endless ? 0 : 1);
        // The endless timeline would otherwise keep running through the rest of the test.
        animation.Stop();
    }
}

TEST_F(MTweenAnimationTest, ScrubbingPlacesEachChildByItsDelay) {
    ProbeTween& first = Probe(0.25f);
    ProbeTween& second = Probe(0.25f);
    MTweenAnimation& animation = Animation({{0, &first}, {0.125f, &second}});
    // Moves the clock from 0.1 to 0 before the listeners are attached, so the begin events of this
    // move are not counted.
    animation.SetBeginState();
    int begins = 0;
    Count(first.onSetBeginState, begins);
    Count(second.onSetBeginState, begins);
    Count(animation.onSetBeginState, begins);

    // The length is 0.125 + 0.25 = 0.375, half of it is 0.1875, and the second child gets 0.1875 -
    // 0.125 = 0.0625.
    animation.SetTime(animation.Duration() * 0.5f);
    EXPECT_EQ(animation.CurrentState(), MTweenState::PlayedForward);
    EXPECT_EQ(first.GlobalTime(), 0.1875f);
    EXPECT_EQ(second.GlobalTime(), 0.0625f);
    // Scrubbing places the children but does not start them; frames that follow leave the time
    // alone.
    Frame(2);
    EXPECT_EQ(first.GlobalTime(), 0.1875f);

    animation.SetTime(0);
    EXPECT_EQ(animation.CurrentState(), MTweenState::BeginState);
    EXPECT_EQ(first.CurrentState(), MTweenState::BeginState);
    EXPECT_EQ(second.CurrentState(), MTweenState::BeginState);
    // One begin event from each child and one from the timeline.
    EXPECT_EQ(begins, 3);
}

TEST_F(MTweenAnimationTest, AnEndlessTimelineRunsOnAndSpendsTheExcessFirstWhenPlayedBack) {
    ProbeTween& tween = Probe(0.25f);
    MTweenAnimation& animation = Animation({{0, &tween}});
    animation.useInfinityTime = true;
    int ends = 0;
    Count(animation.onSetEndState, ends);
    animation.PlayForwardFromStart();
    // Eight frames are 0.5 s, twice the child's length. The child rests at its end while the clock
    // runs on.
    Frame(8);
    EXPECT_EQ(animation.GlobalTime(), 0.5f);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(tween.CurrentState(), MTweenState::EndState);

    animation.PlayBackward();
    // The way back starts at 0.5, so three frames lead to 0.3125, still past the child's end. Two
    // more give 0.1875, and 0.1875 / 0.25 = 0.75.
    Frame(3);
    EXPECT_EQ(tween.CurrentState(), MTweenState::EndState);
    Frame(2);
    EXPECT_EQ(tween.CurrentState(), MTweenState::PlayedBackward);
    EXPECT_EQ(tween.LastFactor(), 0.75f);
}

TEST_F(MTweenAnimationTest, TheTimeScaleStretchesPlayingAndZeroFreezesIt) {
    struct Case {
        float timeScale;
        float gameScale;
        bool ignoresGameScale;
        int framesToEnd;  // -1: never
    };
    // Frames to the end are 0.25 / (0.0625 * timeScale), for example 8 at a scale of 0.5. Ignoring
    // the game's scale switches off that one only; the timeline's own still counts.
    for (const Case& c : {Case{1, 1, false, 4}, Case{2, 1, false, 2}, Case{0.5f, 1, false, 8}, Case{0, 1, false, -1},
                          Case{1, 0, false, -1}, Case{1, 0, true, 4}}) {
        Time::SetScale(c.gameScale);
        Frame();
        ProbeTween& tween = Probe(0.25f);
        MTweenAnimation& animation = Animation({{0, &tween}});
        animation.timeScale = c.timeScale;
        animation.ignoreTimeScale = c.ignoresGameScale;
        animation.PlayForwardFromStart();
        int frames = 0;
        // The limit of 20 stands for never: it is well above the longest run of 8 frames.
        while (animation.CurrentState() != MTweenState::EndState && frames < 20) {
            Frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToEnd < 0 ? 20 : c.framesToEnd) << c.timeScale << " " << c.gameScale;
        animation.Stop();
    }
    Time::SetScale(1);
}

TEST_F(MTweenAnimationTest, TheEndStatePullsAnOverlongChildBackAcrossItsEvents) {
    ProbeTween& tween = Probe(0.25f);
    int backward = 0;
    Count(tween.AddEvent("late", 0.2f, ExecuteFlag::Backward).currentEvent, backward);
    MTweenAnimation& animation = Animation({{0.125f, &tween}});
    animation.duration = 0.25f;  // shorter than the child's end, 0.375
    int childEnds = 0;
    Count(tween.onSetEndState, childEnds);

    // The child is first taken to its own end, which raises its end event, and then back to 0.25 -
    // 0.125 = 0.125, a factor of 0.5. The way back crosses 0.2 and fires the backward event.
    animation.SetEndState();
    EXPECT_EQ(childEnds, 1);
    EXPECT_EQ(tween.CurrentState(), MTweenState::PlayedBackward);
    EXPECT_EQ(tween.LastFactor(), 0.5f);
    EXPECT_EQ(backward, 1);
}

TEST_F(MTweenAnimationTest, MissingTweensAreSkippedAndAnEmptyTimelineStillEnds) {
    ProbeTween& gone = Probe(0.25f);
    MTweenAnimation& animation = Animation({{0, &gone}});
    // An entry that never had a tween stands beside one whose tween is destroyed; the step has to
    // pass over both and still advance the clock.
    animation.tweensInfos.push_back({});
    gone.DestroyComponent();
    Frame();
    animation.duration = 0.125f;
    int ends = 0;
    Count(animation.onSetEndState, ends);
    animation.PlayForwardFromStart();
    Frame(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(MTweenAnimationTest, ListenersMayEmptyTheListAndDestroyTheTimelineMidStep) {
    ProbeTween& first = Probe(kStep);
    ProbeTween& second = Probe(0.25f);
    MTweenAnimation& animation = Animation({{0, &first}, {0, &second}});
    const Ref<MTweenAnimation> held = &animation;
    first.onSetEndState.Add(kUnowned, [&] {
        // Runs inside the timeline's step, before the second child has had its turn.
        animation.tweensInfos.clear();
        root.Destroy();
    });
    animation.PlayForwardFromStart();
    // Read after the timeline's step and before the doomed tree goes at the frame's end.
    const Ref<ProbeTween> heldSecond = &second;
    // A negative value shows that the reader never ran, which no real time could be mistaken for.
    float secondTime = -1;
    Subscription reader = Timer::EveryFrame(kUnowned, [&] {
        if (heldSecond) secondTime = heldSecond->GlobalTime();
    });
    Frame();
    reader.Dispose();
    // The step went on with the entries it started with.
    EXPECT_EQ(secondTime, kStep);
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_EQ(heldSecond.Get(), nullptr);
    // Further frames must not step the timeline or the children that are gone.
    Frame(2);
}

TEST_F(MTweenAnimationTest, UpdateDurationTakesTheLatestEnd) {
    ProbeTween& early = Probe(1);
    ProbeTween& late = Probe(0.25f);
    MTweenAnimation& animation = Animation({{0.5f, &late}, {0, &early}});
    // The ends are 0.5 + 0.25 = 0.75 and 0 + 1 = 1, so the entry with the later delay does not
    // decide.
    EXPECT_EQ(animation.Duration(), 1);
    late.duration = 1;
    // A changed tween does not update the timeline by itself. The new end is 0.5 + 1 = 1.5.
    animation.UpdateDuration();
    EXPECT_EQ(animation.Duration(), 1.5f);
    EXPECT_EQ(animation.TweensInfos()[1].animationDuration, 1.5f);
}

}  // namespace
}  // namespace julienne
