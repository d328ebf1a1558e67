/*
 * Checks the rules behind the timing bars and the touch prompts without any bar on screen. Release
 * events are advanced by hand with time deltas, and their state, progress and window look-ups are
 * read after each one. Prompts live on scene nodes: they are started, then fed pointer positions
 * or engine frames, and must end in a single outcome.
 */
#include <gtest/gtest.h>

#include "engine/math/Curve.h"
#include "engine/scene/Node.h"
#include "level/qte/MultiReleaseInTimeEvent.h"
#include "level/qte/QuickTimeEvent.h"
#include "level/qte/ReleaseInTimeEvent.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using State = ReleaseInTimeEvent::State;

// Correct from 0.5 to 1.5 s and perfect from 1 to 1.4 s, out of 2 s in all. The perfect window
// lies inside the correct one, so a full run enters the correct state twice.
std::shared_ptr<ReleaseInTimeEventDesc> Bar(Curve curve = Curve::Linear()) {
    auto desc = std::make_shared<ReleaseInTimeEventDesc>();
    desc->generalDuration = 2;
    desc->correctTimeDelay = 0.5f;
    desc->correctTimeDuration = 1;
    desc->perfectTimeDelay = 1;
    desc->perfectTimeDuration = 0.4f;
    desc->timerCurve = curve;
    return desc;
}

// Both curves must give the same states at the same times, because the windows are judged on plain
// time and the curve only bends the progress that is drawn.
TEST(ReleaseInTimeEventTest, OneWayRunPassesTheWindowsAndFreezes) {
    for (const Curve& curve : {Curve::Linear(), Curve()}) {
        ReleaseInTimeEvent event;
        event.Initialize(Bar(curve));
        std::vector<State> seen;
        event.CurrentState.OnChange(kUnowned, [&](const State& state) { seen.push_back(state); });
        // The samples at 0.5 and 1.5 sit exactly on the edges of the correct window, and both
        // count as inside.
        const std::pair<float, State> cases[] = {{0.4f, State::None},           {0.5f, State::InCorrectTime},
                                                 {1.2f, State::PerfectTime},    {1.5f, State::InCorrectTime},
                                                 {1.6f, State::OutCorrectTime}, {2.0f, State::CompleteFilling}};
        for (const auto& [time, state] : cases) {
            // Update takes a delta, so subtracting the timer lands the event on the absolute time
            // of the case.
            event.Update(time - event.Timer());
            EXPECT_EQ(event.CurrentState.Value(), state) << time;
        }
        // The sample at 0.4 leaves the state at None and adds no entry: listeners hear changes,
        // not each update.
        EXPECT_EQ(seen, (std::vector<State>{State::InCorrectTime, State::PerfectTime, State::InCorrectTime,
                                            State::OutCorrectTime, State::CompleteFilling}));
        event.Update(1);
        EXPECT_EQ(event.Timer(), 2);
        EXPECT_EQ(event.RelativeProgress.Value(), 1);
    }
    // The two curved values are the eased start and end of the correct window, from shares 0.25
    // and 0.75. The perfect value is also an end, but uncurved: (1 + 0.4) / 2 = 0.7.
    ReleaseInTimeEvent eased;
    eased.Initialize(Bar(Curve()));
    EXPECT_FLOAT_EQ(eased.RelativeCurvedCorrectTimeDelay(), 0.15625f);
    EXPECT_FLOAT_EQ(eased.RelativeCurvedCorrectTimeDuration(), 0.84375f);
    EXPECT_FLOAT_EQ(eased.RelativePerfectTimeDuration(), 0.7f);
}

// Time folds back at the ends: 3 s on a 2 s bar is 1 s on the way back, share 0.5, and one more
// second returns to 0. Even there the state reads OutCorrectTime, not None or CompleteFilling.
TEST(ReleaseInTimeEventTest, PingPongNeverCompletes) {
    ReleaseInTimeEvent event;
    event.Initialize(Bar());
    event.UpdatePingPong(3);
    EXPECT_FLOAT_EQ(event.RelativeProgress.Value(), 0.5f);
    event.UpdatePingPong(1);
    EXPECT_NEAR(event.RelativeProgress.Value(), 0, 1e-5f);
    EXPECT_EQ(event.CurrentState.Value(), State::OutCorrectTime);
}

// With no length, dividing time by duration could give NaN, so progress must go straight to 1. The
// multi-window event is not even initialized here and has to finish in the same way.
TEST(ReleaseInTimeEventTest, NoDurationCompletesAtOnce) {
    auto desc = Bar();
    desc->generalDuration = 0;
    ReleaseInTimeEvent event;
    event.Initialize(desc);
    event.Update(0.016f);
    EXPECT_EQ(event.CurrentState.Value(), State::CompleteFilling);
    EXPECT_EQ(event.RelativeProgress.Value(), 1);
    MultiReleaseInTimeEvent multi;
    multi.Update(0);
    EXPECT_EQ(multi.CurrentState.Value(), MultiReleaseInTimeEvent::State::CompleteFilling);
    EXPECT_FALSE(std::isnan(multi.RelativeCurvedProgress.Value()));
}

TEST(ReleaseInTimeEventTest, MultiWindowStatesAndLookUps) {
    auto desc = std::make_shared<MultiReleaseInTimeEventDesc>();
    desc->generalDuration = 2;
    desc->timerCurve = Curve::Linear();
    using Animation = MultiReleaseInTimeEventDesc::AnimationType;
    desc->events = {{0.5f, 0.25f, {Animation::SwipeLeft}}, {1.25f, 0.25f, {}}};
    MultiReleaseInTimeEvent event;
    event.Initialize(desc);
    event.Update(0.6f);
    EXPECT_EQ(event.CurrentState.Value(), MultiReleaseInTimeEvent::State::InCorrectTime);
    // At 1 s the event is between its windows. That already reads OutCorrectTime, although the
    // second window is still to come.
    event.Update(0.4f);
    EXPECT_EQ(event.CurrentState.Value(), MultiReleaseInTimeEvent::State::OutCorrectTime);

    // The first value is a share of the whole duration, not seconds. The windows span 0.25 to
    // 0.375 and 0.625 to 0.75, so 0.75 still hits and 0.76 misses.
    const std::tuple<float, bool, int, bool> cases[] = {
        {0.3f, true, 0, false}, {0.7f, true, 1, true}, {0.75f, true, 1, true}, {0.76f, false, -1, false}};
    for (const auto& [at, hit, id, last] : cases) {
        MultiReleaseInTimeEvent::EventTime time;
        // Starting from true shows that the look-up writes false itself, both on a miss and for
        // the first window.
        bool isLast = true;
        EXPECT_EQ(event.TryGetQuickTimeEventDesc(at, time, isLast), hit) << at;
        EXPECT_EQ(time.id, id) << at;
        EXPECT_EQ(isLast, last) << at;
    }
    const auto times = event.EventsTimes();
    EXPECT_EQ(times[0].quickTimeEventType, Animation::SwipeLeft);
    EXPECT_EQ(times[1].quickTimeEventType, Animation::Toss);
}

class QuickTimeEventTest : public EngineTest {
protected:
    template <class T>
    T& Prompt() {
        return Node::Create("prompt").Add<T>();
    }
};

// A stroke must be longer than 0.15 of the screen along its prompt's axis: 288 of 1920 up, 162 of
// 1080 to the right. For the down prompt, exactly 288 is not enough and leaves it running. Past
// the limit the longer axis decides, so (300, -290) counts as sideways and fails, while the tie
// (-300, -300) counts as vertical. Downward is falling y.
TEST_F(QuickTimeEventTest, StrokesAreJudgedAgainstTheScreenShare) {
    platform.screenSize = {1080, 1920};
    EXPECT_FLOAT_EQ(Prompt<SwipeUpQuickTimeEvent>().SwipeDistance(), 288);
    EXPECT_FLOAT_EQ(Prompt<SwipeRightQuickTimeEvent>().SwipeDistance(), 162);
    struct Case {
        float dx, dy;
        const char* outcome;
    };
    // Judged by a down-swipe prompt.
    const Case cases[] = {
        {288, 288, "running"}, {0, -300, "complete"}, {300, -290, "fail"}, {-300, -300, "complete"}, {0, 300, "fail"}};
    for (const Case& c : cases) {
        auto& prompt = Prompt<SwipeDownQuickTimeEvent>();
        std::string outcome = "running";
        prompt.OnCompleteEvent().Add(kUnowned, [&] { outcome = "complete"; });
        prompt.OnFailEvent().Add(kUnowned, [&] { outcome = "fail"; });
        prompt.StartEvent(1);
        prompt.PointerDown({500, 1000, 0});
        prompt.PointerUp({500 + c.dx, 1000 + c.dy, 0});
        EXPECT_EQ(outcome, c.outcome) << c.dx << "," << c.dy;
        EXPECT_EQ(prompt.IsRunning(), outcome == std::string("running"));
    }
}

// With 0.1 s frames and a 0.25 s limit, the timer reads 0.1, 0.2 and 0.3. The fourth frame begins
// at 0.3, fails the prompt and leaves the timer there. Two clocks would add 0.2 in a frame.
TEST_F(QuickTimeEventTest, TimesOutAndReportsOneOutcome) {
    auto& prompt = Prompt<TapQuickTimeEvent>();
    int fails = 0, completes = 0, starts = 0;
    prompt.OnStartEvent().Add(kUnowned, [&] { ++starts; });
    prompt.OnFailEvent().Add(kUnowned, [&] { ++fails; });
    prompt.StartEvent(0.25f);
    // Restarting a running prompt keeps one clock, not two.
    prompt.StartEvent(0.25f);
    std::vector<float> timer;
    std::vector<int> failed;
    for (int frame = 0; frame < 5; ++frame) {
        engine->Step(0.1f);
        timer.push_back(prompt.EventTimer().Value());
        failed.push_back(fails);
    }
    EXPECT_EQ(starts, 1);
    // The failure comes in the first frame that begins at or past the limit.
    EXPECT_EQ(failed, (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_NEAR(timer[2], 0.3f, 1e-4f);
    EXPECT_NEAR(timer[4], 0.3f, 1e-4f);
    EXPECT_FALSE(prompt.IsRunning());

    prompt.OnCompleteEvent().Add(kUnowned, [&] { ++completes; });
    prompt.OnFailEvent().Add(kUnowned, [&] { ++fails; });
    prompt.StartEvent(1);
    prompt.PointerDown({});
    // The tap has already completed the prompt, so this late failure must be ignored: the count
    // stays at the 1 left by the timeout.
    prompt.FailEvent();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(fails, 1);
}

}  // namespace
}  // namespace julienne
