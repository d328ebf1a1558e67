/*
 * Drives tweens through the engine's frame clock and reads back node transforms, setter values and
 * completion counts. A test builds a sequence or a float tween, which changes nothing inside the
 * call, then advances time with Wait or Step and checks the state reached. Ends are compared
 * exactly and states on the way only by bounds, since those depend on frame lengths. The callbacks
 * capture test locals by reference, so those locals have to outlive the frames in which a tween
 * runs.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class TweenTest : public EngineTest {};

TEST_F(TweenTest, SequenceWaitsThenMovesAndTurnsTogetherToExactEnds) {
    Node& node = Node::Create("customer");
    const Vector3 target{10, 0, 3};
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    int completions = 0;
    Tween tween = TweenSequence(node)
                      .Wait(0.5f)
                      .Move(target, 1, Curve::EaseInOut())
                      .Join()
                      .Rotate(turn, 0.5f, TweenEase::Linear)
                      .OnComplete([&] { ++completions; })
                      .Play();
    EXPECT_EQ(node.Position(), Vector3::Zero()) << "nothing happens inside the call";
    Wait(0.4f);
    EXPECT_EQ(node.Position(), Vector3::Zero()) << "still waiting";

    // Moved during the wait: the move starts from wherever the node is when it begins.
    node.SetPosition({0, 4, 0});
    // Brings the clock to about 0.75 s, a quarter into the one-second move and half way through
    // the joined half-second turn. So y has left 4 without reaching 0, and the linear turn is near
    // 45 degrees, well past 10.
    Wait(0.35f);
    EXPECT_GT(node.Position().y, 0);
    EXPECT_LT(node.Position().y, 4);
    EXPECT_GT(node.EulerAngles().y, 10);
    EXPECT_TRUE(tween.IsActive());
    // About 1.75 s in all, past the 1.5 s that the wait and the longer of the two joined steps
    // take.
    Wait(1);
    EXPECT_EQ(node.Position(), target) << "exact end value";
    EXPECT_EQ(node.Rotation(), turn);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    Wait(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LocalStepsAndCallbacksInOrder) {
    Node& parent = Node::Create("tray");
    // The far parent tells local from world space: a step that moved to (0, 2, 0) in the world
    // would leave a local x of -100.
    parent.SetPosition({100, 0, 0});
    Node& node = parent.AddChild("plate");
    std::vector<std::string> order;
    // Without Join the steps follow one another, 0.2 + 0.2 + 0 s, so the wait of one second covers
    // them all. The scale step has no length and must still land on its end value.
    TweenSequence(node)
        .MoveLocal({0, 2, 0}, 0.2f)
        .Call([&] { order.push_back("moved"); })
        .RotateLocal(Quaternion::Euler(0, 0, 45), 0.2f)
        .Scale({2, 2, 2}, 0)
        .OnComplete([&] { order.push_back("done"); })
        .Play();
    Wait(1);
    EXPECT_EQ(node.LocalPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(node.LocalRotation(), Quaternion::Euler(0, 0, 45));
    EXPECT_EQ(node.LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(order, (std::vector<std::string>{"moved", "done"}));
}

TEST_F(TweenTest, TweensDieWithTheirOwnerButNotWithItsActivity) {
    Node& node = Node::Create("dish");
    int completions = 0;
    Tween tween = TweenSequence(node).Move({0, 0, 10}, 1).OnComplete([&] { ++completions; }).Play();
    node.SetActive(false);
    Wait(0.5f);
    EXPECT_GT(node.Position().z, 0) << "an inactive node still moves";
    node.Destroy();
    Wait(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    tween.Complete();
    EXPECT_EQ(completions, 0) << "nothing to complete once the owner is gone";

    // Owned by another object: the target's death ends it too.
    Node& owner = Node::Create("owner");
    Node& target = Node::Create("target");
    Tween other = TweenSequence(target, owner).Move({1, 0, 0}, 1).Play();
    // One frame puts the tween under way. The 0.2 s waited after the target's death is far short
    // of its one second, so it cannot have ended by itself.
    Step();
    target.Destroy();
    Wait(0.2f);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenTest, FloatTweensFadeAndCanBeKilledOrCompleted) {
    Node& source = Node::Create("music");
    // Outside the range 0 to 1, so the later 0 can only have come from the setter.
    float volume = -1;
    std::vector<float> heard;
    int completions = 0;
    Tween fade = Tween::Float(
        &source, 1, 0, 0.5f,
        [&](float value) {
            volume = value;
            heard.push_back(value);
        },
        TweenEase::InOutSine, [&] { ++completions; });
    Wait(1);
    EXPECT_EQ(volume, 0) << "exact end";
    EXPECT_EQ(completions, 1);
    // Sorted by greater means the values never rise; equal neighbours are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(heard, std::greater<>()));

    Tween killed = Tween::Float(
        &source, 0, 1, 1, [&](float value) { volume = value; }, {}, [&] { ++completions; });
    Wait(0.3f);
    killed.Kill();
    const float left = volume;
    Wait(1);
    EXPECT_EQ(volume, left);
    EXPECT_EQ(completions, 1) << "killing does not complete";

    Tween jumped = Tween::Float(
        &source, 0, 1, 5, [&](float value) { volume = value; }, {}, [&] { ++completions; });
    Step();
    // Only one frame of five seconds has run, and no frame follows before the checks: Complete
    // itself sets the end value and calls the completion.
    jumped.Complete();
    EXPECT_EQ(volume, 1);
    EXPECT_EQ(completions, 2);
    jumped.Complete();
    EXPECT_EQ(completions, 2);

    // No length: the end value on the next frame.
    Tween instant = Tween::Float(&source, 0, 7, 0, [&](float value) { volume = value; });
    EXPECT_EQ(volume, 1);
    Step();
    EXPECT_EQ(volume, 7);
    EXPECT_FALSE(instant.IsActive());
}

TEST_F(TweenTest, UnscaledSequencesRunWhileTimeStands) {
    Node& node = Node::Create("popup");
    Time::SetScale(0);
    TweenSequence(node).MoveLocal({0, 1, 0}, 0.2f).Unscaled().Play();
    Tween scaled = TweenSequence(node, Owner::Nobody()).Wait(0.1f).Play();
    Wait(0.5f);
    EXPECT_EQ(node.LocalPosition(), Vector3(0, 1, 0));
    EXPECT_TRUE(scaled.IsActive()) << "scaled time stands still";
    Time::SetScale(1);
}

TEST(TweenEasing, EveryShapeRunsFromZeroToOne) {
    // Walks the enum by number, so it relies on OutBounce being the last shape; one added after it
    // would go untested.
    for (int ease = 0; ease <= static_cast<int>(TweenEase::OutBounce); ++ease) {
        const TweenEasing easing(static_cast<TweenEase>(ease));
        EXPECT_NEAR(easing.Apply(0), 0, 1e-6) << ease;
        EXPECT_NEAR(easing.Apply(1), 1, 1e-6) << ease;
    }
    EXPECT_GT(TweenEasing(TweenEase::OutBack).Apply(0.7f), 1) << "Back overshoots";
    // A curve of one's own is not scaled to end at 1: this one rises to 2, so half way gives 1.
    EXPECT_NEAR(TweenEasing(Curve::Linear(0, 0, 1, 2)).Apply(0.5f), 1, 1e-6);
}

}  // namespace
}  // namespace julienne
