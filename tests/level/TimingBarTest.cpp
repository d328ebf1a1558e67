/*
 * Binds hand-built timing events to three progress bars and reads back the segment fills and the
 * cursor or hand they produce. The events last 2 seconds, and no frame clock drives them: the
 * tests set the curved progress directly, and a bound bar must follow through its subscription.
 * The segments are recorders, so the numbers a bar sends out can be compared without any drawing.
 */
#include <gtest/gtest.h>

#include "engine/canvas/RectTransform.h"
#include "engine/math/Curve.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/bars/IngameProgressBars.h"
#include "level/qte/MultiReleaseInTimeEvent.h"
#include "level/qte/ReleaseInTimeEvent.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

/// Notes its fills; limits 0..1 as a timing segment needs.
class RecordedFill : public Component, public IFillBar {
public:
    // Clamping means a recorded fill lies in 0..1, so the initial -1 can only mean that the bar
    // never touched this segment.
    void UpdateFill(float factor, bool immediately) override {
        fill = std::clamp(factor, 0.0f, 1.0f);
        wasImmediate = immediately;
    }
    float fill = -1;
    bool wasImmediate = false;
};

class TimingBarTest : public EngineTest {
protected:
    RecordedFill& Segment(Node& parent) { return parent.AddChild("segment").Add<RecordedFill>(); }

    // The correct window runs from 0.5 to 1.5 s of 2 s, shares 0.25 to 0.75, and the perfect one
    // from 1 to 1.4 s, shares 0.5 to 0.7. The curve is the only thing that varies between callers.
    static std::shared_ptr<ReleaseInTimeEvent> Event(Curve curve) {
        auto desc = std::make_shared<ReleaseInTimeEventDesc>();
        desc->generalDuration = 2;
        desc->correctTimeDelay = 0.5f;
        desc->correctTimeDuration = 1;
        desc->perfectTimeDelay = 1;
        desc->perfectTimeDuration = 0.4f;
        desc->timerCurve = curve;
        auto event = std::make_shared<ReleaseInTimeEvent>();
        event->Initialize(desc);
        return event;
    }
};

// The default curve eases as 3t² - 2t³, so the window edges 0.25 and 0.75 are drawn at 0.15625 and
// 0.84375. The second fill is the end of the window, not its length. The cursor sits at (progress
// - 0.5) * width, which for 400 gives -200, 0 and 200.
TEST_F(TimingBarTest, StraightBarDrawsTheCurvedWindowAndRunsTheCursorEdgeToEdge) {
    Node& root = Node::Create("bar");
    RecordedFill& before = Segment(root);
    RecordedFill& correct = Segment(root);
    Node& rectNode = root.AddChild("rect");
    RectTransform& rect = rectNode.Add<RectTransform>();
    rect.SetWidth(400);
    Node& cursor = root.AddChild("cursor");
    auto& bar = root.Add<IngameProgressBar>([&](IngameProgressBar& b) {
        b.beforeCorrectSpace = &before;
        b.correctSpace = &correct;
        b.progressBarRect = &rect;
        b.cursor = &cursor;
    });
    auto event = Event(Curve());
    bar.SetReleaseInTimeEvent(event);
    EXPECT_FLOAT_EQ(before.fill, 0.15625f);
    EXPECT_FLOAT_EQ(correct.fill, 0.84375f);
    EXPECT_TRUE(before.wasImmediate);
    EXPECT_FLOAT_EQ(cursor.LocalPosition().x, -200);
    event->RelativeCurvedProgress.Set(0.5f);
    EXPECT_FLOAT_EQ(cursor.LocalPosition().x, 0);
    event->RelativeCurvedProgress.Set(1);
    EXPECT_FLOAT_EQ(cursor.LocalPosition().x, 200);

    // A new event unbinds the old one.
    auto second = Event(Curve::Linear());
    bar.SetReleaseInTimeEvent(second);
    // This would move the cursor to -100 if the bar still listened to the first event. The new one
    // stands at its start, hence -200, and its linear curve leaves the window edge at 0.25.
    event->RelativeCurvedProgress.Set(0.25f);
    EXPECT_FLOAT_EQ(cursor.LocalPosition().x, -200);
    EXPECT_FLOAT_EQ(before.fill, 0.25f);
}

TEST_F(TimingBarTest, MultiBarStacksSegmentsLatestWindowFirstAndRebuildsForANewEvent) {
    Template::Register("Segment", [](Node& root) { root.Add<RecordedFill>(); });
    Node& root = Node::Create("bar");
    Node& segments = root.AddChild("segments");
    auto& bar = root.Add<IngameMultiProgressBar>([&](IngameMultiProgressBar& b) {
        b.beforeCorrectSpaceTemplate = Template::Named("Segment");
        b.correctSpaceTemplate = Template::Named("Segment");
        b.segmentParent = &segments;
    });
    auto desc = std::make_shared<MultiReleaseInTimeEventDesc>();
    desc->generalDuration = 2;
    // The windows are listed late one first and end at 1.5 and 0.75 s. Each gives two segments,
    // its end and then its start, as shares of 2 s: 1.5 and 1.25 give 0.75 and 0.625, then 0.75
    // and 0.5 give 0.375 and 0.25.
    desc->events = {{1.25f, 0.25f, {}}, {0.5f, 0.25f, {}}};
    auto event = std::make_shared<MultiReleaseInTimeEvent>();
    event->Initialize(desc);
    bar.SetReleaseInTimeEvent(event);
    std::vector<float> fills;
    for (Node* child : segments.Children()) fills.push_back(child->Get<RecordedFill>()->fill);
    EXPECT_EQ(fills, (std::vector<float>{0.75f, 0.625f, 0.375f, 0.25f}));

    // Binding again must replace the four segments rather than add four more. The children are
    // counted after a frame, which leaves time for a deferred removal.
    bar.SetReleaseInTimeEvent(event);
    Step();
    EXPECT_EQ(segments.ChildCount(), 4);
    EXPECT_EQ(bar.SegmentCount(), 4);
}

TEST_F(TimingBarTest, DialUsesPlainSharesAndTurnsItsHandAboutX) {
    Node& root = Node::Create("dial");
    RecordedFill& beforeCorrect = Segment(root);
    RecordedFill& beforePerfect = Segment(root);
    RecordedFill& perfect = Segment(root);
    RecordedFill& correct = Segment(root);
    Node& hand = root.AddChild("hand");
    auto& dial = root.Add<IngameRoundProgressBar>([&](IngameRoundProgressBar& d) {
        d.beforeCorrectSpace = &beforeCorrect;
        d.beforePerfectSpace = &beforePerfect;
        d.perfectSpace = &perfect;
        d.correctSpace = &correct;
        d.cursor = &hand;
    });
    auto event = Event(Curve());
    // Progress is set before binding, so the dial has to place its hand from the current value and
    // not just from later changes.
    event->RelativeCurvedProgress.Set(0.5f);
    dial.SetReleaseInTimeEvent(event);
    EXPECT_FLOAT_EQ(beforeCorrect.fill, 0.25f);
    EXPECT_FLOAT_EQ(correct.fill, 0.75f);
    EXPECT_FLOAT_EQ(beforePerfect.fill, 0.5f);
    EXPECT_FLOAT_EQ(perfect.fill, 0.7f);
    // The y part of the turned up vector is the cosine of the angle: progress 0.5 is 180 degrees
    // and gives -1, and 0.25 is 90 degrees and gives 0.
    const Vector3 down = hand.LocalRotation() * Vector3::Up();
    EXPECT_NEAR(down.y, -1, 1e-4f) << "half a turn";
    event->RelativeCurvedProgress.Set(0.25f);
    EXPECT_NEAR((hand.LocalRotation() * Vector3::Up()).y, 0, 1e-4f);
}

}  // namespace
}  // namespace julienne
