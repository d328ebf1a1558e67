/*
 * Plays the shell's counters, the effect that flies icons into a counter, and the progress bars
 * frame by frame, and checks the shown text and the events raised. `CountersTest` takes the shared
 * counters from the running GUI and counts the growth and recession events of the coins.
 * `ProgressBarTest` creates its bars from named templates instead. Several checks are made without
 * a frame in between, which pins down what has to happen within the call itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "ui/ShellFixture.h"
#include "ui/bars/StagedProgressBar.h"
#include "ui/bars/UIProgressBar.h"
#include "ui/counters/UICollectEffect.h"
#include "ui/counters/UISharedObjects.h"
#include "ui/counters/UIValueCounter.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {
namespace {

class CountersTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Step();
        manager = gui->GetScreenManager();
        coins = manager->UiSharedObjects()->CoinsCounter();
        gems = manager->UiSharedObjects()->GemsCounter();
        // Subscribed last, so values the counters took during the set-up are not in the tallies.
        coins->onValueGrow.Add(kUnowned, [this] { ++grows; });
        coins->onValueRecession.Add(kUnowned, [this] { ++recessions; });
    }
    std::string Shown(const UIValueCounter& counter) const { return counter.ValueLabel()->GetText(); }

    ScreenManager* manager = nullptr;
    UIValueCounter* coins = nullptr;
    UIValueCounter* gems = nullptr;
    int grows = 0, recessions = 0;
};

// Found by a mutated profile whose gems stood at the int's end: the gems flying in wrapped the counter round.
TEST_F(CountersTest, AddingStopsAtTheEndOfTheRange) {
    gems->SetValue(2147483646);
    // Only 1 is left below the largest int, so the other 4 are dropped.
    gems->AddValue(5);
    EXPECT_EQ(Shown(*gems), "2147483647");
}

TEST_F(CountersTest, ValuesShowAtOnceOrCountAndEndExactly) {
    coins->SetValue(40);
    coins->SetValue(40);
    EXPECT_EQ(grows, 2) << "an equal value counts as growth";
    coins->SetValue(10);
    EXPECT_EQ(recessions, 1);
    coins->AddValue(0);
    coins->AddValue(-5);
    EXPECT_EQ(Shown(*coins), "10");
    EXPECT_EQ(grows, 2) << "nothing for amounts that do not add";
    coins->AddValue(7);
    EXPECT_EQ(Shown(*coins), "17");

    bool done = false;
    // The waits below total 0.5 seconds, more than the two times together: after 0.2 the number
    // must be strictly between its ends, and after 0.5 it must be exact.
    coins->SetValue(100, 37, 0.3f, 0.1f, [&] { done = true; });
    // One from 40 down to 10 and one for this count down to 37, so `AddValue(-5)` raised none.
    EXPECT_EQ(recessions, 2);
    Wait(0.2f);
    EXPECT_FALSE(done);
    const int halfway = std::stoi(Shown(*coins));
    EXPECT_LT(halfway, 100);
    EXPECT_GT(halfway, 37);
    Wait(0.3f);
    EXPECT_TRUE(done);
    EXPECT_EQ(Shown(*coins), "37");

    done = false;
    coins->SetValue(1, 5, 0, 0, [&] { done = true; });
    Step();
    EXPECT_TRUE(done) << "no duration: the end value on the first frame";
    EXPECT_EQ(Shown(*coins), "5");
    coins->SetValue(-3);
    EXPECT_EQ(Shown(*coins), "-3");
}

TEST_F(CountersTest, TheGemsCounterFollowsTheBalance) {
    StatisticsManager& profile = *StatisticsManager::Instance();
    EXPECT_EQ(Shown(*gems), std::to_string(profile.GemsCount().Value()));
    profile.AddGems(12, "test");
    // No frame passes after the change, so the label has to be updated within `AddGems`.
    EXPECT_EQ(Shown(*gems), std::to_string(profile.GemsCount().Value()));
    profile.AddCoins(30, "test");
    EXPECT_NE(Shown(*coins), std::to_string(profile.CoinsCount().Value())) << "coins are updated by their changers";
}

TEST_F(CountersTest, ACollectionAddsExactlyTheAmountWithTheRemainderLast) {
    struct Case {
        int icons, amount, expectedIcons;
    };
    // The first case asks for more icons than may fly: 30 take 100 / 30 = 3 each, 29 of them bring
    // 87 and the last brings 13. In the second, 3 / 5 rounds down to 0 for all but the last. The
    // third divides evenly, 50 each.
    for (const Case& c : {Case{100, 100, 30}, Case{5, 3, 5}, Case{20, 1000, 20}}) {
        // Reset before the listener below is added, so the reset's own event is not taken for a
        // share.
        coins->SetValue(0);
        // The grow event comes before each share is shown: what it saw, in turn, gives the shares.
        std::vector<int> before;
        const Subscription watch = coins->onValueGrow.Add(kUnowned, [&] { before.push_back(coins->PrevValue()); });
        bool done = false;
        manager->CoinsCollectEffect()->Collect(c.icons, c.amount, {0, 20, -600}, [&] { done = true; });
        int most = 0;
        // At most 240 frames, 4 seconds, so a collection that never finishes fails the test
        // instead of hanging it.
        for (int frame = 0; frame < 240 && !done; ++frame) {
            Step();
            most = std::max(most, manager->CoinsCollectEffect()->FlyingCount());
        }
        ASSERT_TRUE(done) << c.amount;
        EXPECT_EQ(Shown(*coins), std::to_string(c.amount));
        // The value after the last share closes the list, since each event saw only the value
        // before its own. For 100 coins it reads 0, 3, 6 and so on to 87, then 100: 31 values for
        // 30 shares.
        before.push_back(coins->PrevValue());
        std::vector<int> shares;
        for (size_t i = 1; i < before.size(); ++i) shares.push_back(before[i] - before[i - 1]);
        EXPECT_LE(most, c.expectedIcons);
        int arrivals = 0;
        for (int share : shares) arrivals += share > 0;
        if (c.icons == 5) {
            // A single share also shows that the icons arriving with 0 raised no growth event.
            EXPECT_EQ(shares, std::vector<int>{3}) << "floor(0.6) adds nothing until the last brings all";
        }
        if (c.icons == 100) {
            EXPECT_EQ(arrivals, 30);
            EXPECT_EQ(shares.back(), 13) << "3 and the remainder of 10";
        }
        Step(2);
        EXPECT_EQ(manager->CoinsCollectEffect()->FlyingCount(), 0) << "every icon is gone";
        // The listener writes to this round's `before`, so it has to go before the round ends. The
        // fixture's growth tally goes with it, which this test does not read.
        coins->onValueGrow.RemoveAll();
    }
    bool done = false;
    manager->CoinsCollectEffect()->Collect(0, 50, {}, [&] { done = true; });
    EXPECT_TRUE(done) << "nothing to fly: at once";
}

class ProgressBarTest : public ShellTest {
protected:
    UIProgressBar& MakeBar(const char* name) {
        Node* node = Instantiate(Template::Named(name), &Node::Create("Holder"));
        return *node->GetInChildren<UIProgressBar>();
    }
};

TEST_F(ProgressBarTest, TheFillIsClampedMovesAtItsSpeedAndReportsItsEnds) {
    UIProgressBar& bar = MakeBar("Bar.Fill");
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.1f);
    std::vector<std::string> events;
    bar.OnFillEnd = [&](UIProgressBar&) { events.push_back("end"); };
    bar.OnFillMaxEnd = [&](UIProgressBar&) { events.push_back("max"); };
    bar.onFillEndEvent.Add(kUnowned, [&](UIProgressBar&) { events.push_back("event"); });

    // 0 lies below the bar's lower end of 0.1 and is clamped to it. An instant update raises the
    // subscribed event but neither of the two callbacks.
    bar.UpdateFill(0, true);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.1f);
    EXPECT_EQ(events, std::vector<std::string>{"event"});
    events.clear();
    // Clamped to the upper end of 0.9. At 0.8 a second from 0.1 that is 0.5 after half a second
    // and the end after one, so the second wait passes it with 0.1 to spare.
    bar.UpdateFill(1, false);
    Wait(0.5f);
    EXPECT_NEAR(bar.FillAmount(), 0.5f, 0.03f) << "0.8 a second";
    Wait(0.6f);
    EXPECT_NEAR(bar.FillAmount(), 0.9f, 1e-5f);
    EXPECT_EQ(events, (std::vector<std::string>{"end", "event", "max"}));
    events.clear();
    bar.UpdateFill(0.9f, false);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"end", "event", "max"})) << "already there: the next frame";
    // A fill time of 0 must still give a finite speed above 0.
    bar.fillTime = 0;
    EXPECT_FLOAT_EQ(bar.FillSpeed(), 0.01f);
    // NaN slips through an ordinary clamp, as every comparison with it is false, so the bar has to
    // end at its lower end by another way.
    bar.UpdateFill(NAN, true);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.1f) << "no NaN reaches the image";
}

TEST_F(ProgressBarTest, MarkersLightUpAsTheProgressPassesThem) {
    // The cast is unchecked and relies on the template holding a `StagedProgressBar`.
    auto& bar = static_cast<StagedProgressBar&>(MakeBar("Bar.Staged"));
    // The stage at 0.9 has a reward of 0 and gets no marker, so index 3 below is the marker at 1.
    bar.Initialize({{0.25f, 5}, {0.5f, 10}, {0.75f, 20}, {0.9f, 0}, {1, 30}});
    ASSERT_EQ(bar.Stages().size(), 4u) << "no marker without a reward";
    const auto lit = [&] {
        std::vector<bool> states;
        for (const auto& marker : bar.Stages()) states.push_back(marker->IsAchieved());
        return states;
    };
    // Exactly 0.5 already lights the marker at 0.5: reaching a stage is enough.
    bar.UpdateFill(0.5f, true);
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, false, false}));
    // The fill is animated here and no frame is stepped, so the markers must follow the requested
    // progress and not the moving image. They also go out again when it falls.
    bar.UpdateFill(0.3f, false);
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(bar.Stages()[3]->GetNode().Find("Tick")->ActiveSelf()) << "the end marker has no tick";
    EXPECT_TRUE(bar.Stages()[0]->GetNode().Find("Tick")->ActiveSelf());

    // The first marker was lit a moment ago, so this catches a state left over from the previous
    // stages.
    bar.Initialize({{0.25f, 5}});
    ASSERT_EQ(bar.Stages().size(), 1u);
    EXPECT_FALSE(bar.Stages()[0]->IsAchieved()) << "a marker starts unreached, also when it is reused";
    bar.UpdateFill(1, true);
    EXPECT_TRUE(bar.Stages()[0]->IsAchieved());
}

}  // namespace
}  // namespace julienne
