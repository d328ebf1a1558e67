/*
 * Plays finger touches into the input layer frame by frame and checks what reaches a tool on a
 * board. A press goes from Input through the player to its two listener lists: the tool's
 * receiver, which hands pointer calls to the mover, and the mover itself for the joystick calls.
 * Input events take effect at the next Step, so the tests inject, step, then look. AddTool must
 * run before a test reads the fixture's mover or receiver pointers. The parameterised suites play
 * one script against both mover types, whose expected positions differ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/canvas/pointer/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/DebugGui.h"
#include "engine/scene/Node.h"
#include "foundation/debug/CustomGUI.h"
#include "foundation/debug/DebugPanel.h"
#include "input/PlayerController.h"
#include "input/joystick/Joystick.h"
#include "input/movers/DragMoverStrategies.h"
#include "input/movers/Mover.h"
#include "ui/ShellFixture.h"
#include "ui/game/GameScreen.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {
namespace {

/// A held tool as the stations make them: it takes the pointer and hands it to its mover.
class TestTool final : public Component, public IInteractable {
public:
    void PointerDown(Vector3 position) override {
        ++downs;
        // Looks the mover up on the tool's own node at each call, so a node carrying this receiver
        // needs a Mover too; AddTool adds both.
        Get<Mover>()->PointerDown(position);
    }
    void Drag(Vector3 position) override { Get<Mover>()->Drag(position); }
    void PointerUp(Vector3 position) override {
        ++ups;
        Get<Mover>()->PointerUp(position);
    }

    // Presses and releases are counted apart, so a lost or doubled release shows up as a
    // difference between the two.
    int downs = 0, ups = 0;
};

// Rejects infinities as well as NaN, and one bad axis is enough to fail the whole vector.
bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class TouchPathTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The base set-up has to come first, since it provides the GUI used here. The assertion
        // after the step is fatal, and gtest skips the test body when SetUp fails that way, so no
        // test runs without a screen.
        GUIManager::ShowScreen(ScreenType::GameScreen);
        Step();
        ASSERT_NE(gui->GetScreenManager()->ActualScreen(), nullptr);
    }

    /// A knife-like tool on a board at the origin, registered as the stage does.
    Node& AddTool(MoverType type, float velocityDamping) {
        Node& board = Node::Create("Board");
        // The centre is a sibling of the tool, not its child, so the restrictive area stays where
        // it is while the tool moves.
        Node& centre = board.AddChild("Centre");
        Node& tool = board.AddChild("Tool");
        mover = &tool.Add<Mover>([&](Mover& settings) {
            settings.velocityDamping = velocityDamping;
            settings.restrictiveArea.areaTransform = &centre;
            settings.restrictiveArea.areaWidth = 40;
            settings.restrictiveArea.areaDepth = 40;
        });
        mover->SetMover(type);
        toolReceiver = &tool.Add<TestTool>();
        // The same touch reaches the tool by two routes: pointer calls through the receiver, which
        // forwards them, and joystick calls straight to the mover. Registering just one of them
        // would leave the mover with half of the gesture.
        player->AddListeners(std::vector<IInteractable*>{toolReceiver});
        player->AddListeners(std::vector<IJoystickInteractable*>{mover});
        return tool;
    }

    /// Presses at `from` and moves right by `step` pixels a frame; the tool's position after each frame.
    std::vector<Vector3> Drag(Node& tool, Vector2 from, float step, int frames) {
        // Returns frames + 1 positions: entry 0 is taken after the press alone, entry i after the
        // i-th move. With a step of 4 and 30 frames that is 31 entries, the last one with the
        // finger 120 pixels to the right. The finger is still down on return, so the caller has to
        // release it.
        std::vector<Vector3> path;
        Input::Press(0, from);
        Step();
        path.push_back(tool.Position());
        for (int i = 1; i <= frames; ++i) {
            // Each point is worked out from the start rather than from the previous point, so
            // rounding does not add up over a long drag.
            Input::Move(0, from + Vector2{step * static_cast<float>(i), 0});
            Step();
            path.push_back(tool.Position());
        }
        return path;
    }

    Mover* mover = nullptr;
    TestTool* toolReceiver = nullptr;
};

class TouchPathByMover : public TouchPathTest, public testing::WithParamInterface<MoverType> {};

TEST_P(TouchPathByMover, AToolFollowsTheFingerInTheSameFrame) {
    // With full easing a frame's move is all the tool does: no lag behind the finger and nothing left over.
    Node& tool = AddTool(GetParam(), 60);
    const Vector2 from{270, 300};
    // The follower is pulled at a limited speed: start it under the finger, where a held tool is.
    if (GetParam() == MoverType::New) tool.SetPosition(FloorUnder(from));
    const Vector3 start = tool.Position();
    const std::vector<Vector3> path = Drag(tool, from, 4, 30);
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector3 finger = FloorUnder(from + Vector2{4.0f * static_cast<float>(i), 0});
        // The Default mover is relative: it keeps whatever offset the tool had from the finger at
        // the press, while the other goes to the finger itself. At i = 0 the finger has not moved,
        // so for Default the expected place is the start, and a press alone must not shift the
        // tool.
        const Vector3 expected = GetParam() == MoverType::Default ? start + (finger - FloorUnder(from)) : finger;
        ASSERT_NEAR(path[i].x, expected.x, 1e-3f) << "frame " << i;
        ASSERT_NEAR(path[i].z, expected.z, 1e-3f) << "frame " << i;
        // Height is compared exactly: a drag slides the tool over the floor and may not lift it
        // even slightly.
        ASSERT_EQ(path[i].y, 0);
    }
    // 120 is 4 pixels times 30 frames, the point of the last move, so the release brings no travel
    // of its own. The three frames after it would reveal movement still left over.
    Input::Release(0, from + Vector2{120, 0});
    Step(3);
    EXPECT_NEAR(tool.Position().x, path.back().x, 1e-4f) << "the release leaves the tool where the finger was";
    EXPECT_EQ(toolReceiver->downs, 1);
    EXPECT_EQ(toolReceiver->ups, 1);
}

TEST_P(TouchPathByMover, WithEasingTheToolMovesSmoothlyAndSettles) {
    // The relative mover smooths the finger's speed; the follower is a spring, which its templates damp firmly: at
    // gentler damping it rings before it settles, and it always runs a little past the finger when that stops.
    const bool follows = GetParam() == MoverType::New;
    Node& tool = AddTool(GetParam(), follows ? 30 : 20);
    const Vector2 from{270, 300};
    if (follows) tool.SetPosition(FloorUnder(from));
    constexpr int kFrames = 60;
    std::vector<Vector3> path = Drag(tool, from, 3, kFrames);
    // The finger's travel over the floor in one frame, which serves as the unit for the tolerances
    // below. It is measured once at the start, so the checks count on equal pixel steps along this
    // row covering equal distances.
    const float fingerStep = FloorUnder(from + Vector2{3, 0}).x - FloorUnder(from).x;
    // Then the finger holds still for a second.
    for (int i = 0; i < 60; ++i) {
        Step();
        path.push_back(tool.Position());
    }
    // Sums the leftward steps as a positive length: steps of 0.03, -0.01 and -0.005 give 0.015.
    // The finger never goes left, so whatever gathers here is the tool coming back from beyond it.
    float backwards = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const float stepX = path[i].x - path[i - 1].x;
        ASSERT_TRUE(IsFinite(path[i]));
        if (stepX < 0) backwards -= stepX;
        // Once up to speed, the tool keeps the finger's pace frame by frame.
        if (i >= 25 && i <= kFrames) {
            ASSERT_NEAR(stepX, fingerStep, 0.05f * fingerStep) << "frame " << i;
        }
    }
    // The relative mover may not turn back at all beyond rounding, while the follower may return
    // from its overshoot by up to 0.6 of one frame's travel.
    EXPECT_LE(backwards, follows ? 0.6f * fingerStep : 1e-5f)
        << "at most a fraction of a frame's travel past the finger";
    const float fingerX = FloorUnder(from + Vector2{3.0f * kFrames, 0}).x;
    // The relative mover has no place under the finger to end at, since it keeps its offset from
    // the press; for it only the settling is checked.
    if (follows) {
        EXPECT_NEAR(path.back().x, fingerX, 0.01f) << "it ends under the finger";
    }
    EXPECT_NEAR(path[path.size() - 1].x, path[path.size() - 2].x, 1e-4f) << "settled";
    Input::Release(0, from + Vector2{3.0f * kFrames, 0});
    Step();
}

// The last argument names each run, as in "Movers/...SmoothlyAndSettles/New". gtest needs these
// names to be unique, so a third mover type would need a name of its own here.
INSTANTIATE_TEST_SUITE_P(Movers, TouchPathByMover, testing::Values(MoverType::Default, MoverType::New),
                         [](const auto& info) { return info.param == MoverType::Default ? "Default" : "New"; });

TEST_F(TouchPathTest, APressReachesTheReceiversInTheJoysticksOrder) {
    // One object listens in both lists, so calls from the two routes land in a single list and
    // their order can be compared.
    struct Recorder final : Component, IInteractable, IJoystickInteractable {
        std::vector<std::string> calls;
        void PointerDown(Vector3) override { calls.push_back("PointerDown"); }
        void Drag(Vector3) override { calls.push_back("Drag"); }
        void PointerUp(Vector3) override { calls.push_back("PointerUp"); }
        void JoystickPointerDown(Vector3) override { calls.push_back("JoystickPointerDown"); }
        void JoystickDrag(Vector2) override { calls.push_back("JoystickDrag"); }
        void JoystickPointerUp(Vector3 stick) override {
            calls.push_back("JoystickPointerUp");
            releaseStick = stick;
        }
        Vector3 releaseStick;
    };
    Recorder& recorder = Node::Create("Recorder").Add<Recorder>();
    player->AddListeners(std::vector<IInteractable*>{&recorder});
    player->AddListeners(std::vector<IJoystickInteractable*>{&recorder});
    Input::Press(0, {270, 300});
    Step();
    // A single press frame yields five calls. Both drags come ahead of the downs, so a receiver
    // must cope with a drag before it has been told of a press, and a second pointer drag follows
    // in the same frame.
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"JoystickDrag", "Drag", "JoystickPointerDown", "PointerDown", "Drag"}));
    // Cleared so that the next comparison holds just the move and the release. The release frame
    // adds no drag: each route gets its up call, the joystick one first.
    recorder.calls.clear();
    Input::Move(0, {330, 300});
    Step();
    Input::Release(0, {330, 300});
    Step();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"JoystickDrag", "Drag", "JoystickPointerUp", "PointerUp"}));
    EXPECT_GT(recorder.releaseStick.x, 0) << "the release carries the stick as it stood, not a position";
    // The stick was pushed right by the 60 pixel move, so x is above 0, and its deflection is
    // limited to 1.
    EXPECT_LE(recorder.releaseStick.x, 1);
}

TEST_F(TouchPathTest, ATouchOnTheTestersPanelStaysOffTheGame) {
    struct Recorder final : Component, IInteractable {
        int downs = 0;
        void PointerDown(Vector3) override { ++downs; }
        void Drag(Vector3) override {}
        void PointerUp(Vector3) override {}
    };
    Recorder& recorder = Node::Create("Recorder").Add<Recorder>();
    player->AddListeners(std::vector<IInteractable*>{&recorder});
    CustomGUI::Instance()->Panel()->Show();
    // The panel is given frames to appear, and the assertion on Covers makes sure that the press
    // really lands on it. Without that, a misplaced panel could let this test pass or fail for the
    // wrong reason.
    Step(2);
    const Vector2 onPanel{40, Platform::Current().ScreenSize().y - 60};
    ASSERT_TRUE(DebugGui::Covers(onPanel));
    Input::Press(0, onPanel);
    Step();
    Input::Release(0, onPanel);
    Step();
    EXPECT_EQ(recorder.downs, 0);

    // The counterpart: a press beside the panel does arrive. It shows that the recorder was
    // listening all along and that the swallowed touch left nothing that blocks the next one.
    const Vector2 offPanel{270, 300};
    ASSERT_FALSE(DebugGui::Covers(offPanel));
    Input::Press(0, offPanel);
    Step();
    Input::Release(0, offPanel);
    Step();
    EXPECT_EQ(recorder.downs, 1);
}

/// Bad input, each case followed by the same checks: nothing is held, nothing is NaN, input is on, and a fresh drag
/// still moves the tool.
enum class Mishap {
    // BadInputName finds a case's name by this order, so a new value needs its name at the same
    // place in that table.
    SecondFinger,
    ReleaseWithoutPress,
    HeldAcrossBlock,
    DragOffWindow,
    PauseMidGesture,
    ZeroFrameTime,
    DestroyedBlocker
};

class BadInput : public TouchPathTest, public testing::WithParamInterface<std::tuple<Mishap, MoverType>> {};

TEST_P(BadInput, NeverLeavesAToolStuckNaNOrInputOff) {
    const auto [mishap, type] = GetParam();
    Node& tool = AddTool(type, 8);
    const Vector2 at{270, 300};
    switch (mishap) {
        case Mishap::SecondFinger: {
            Input::Press(0, at);
            Step();
            Input::Press(1, {100, 500});
            Step();
            // Taken with both fingers down, so a jump caused by the second finger's moves from 110
            // to 200 pixels would show against it.
            const Vector3 before = tool.Position();
            for (int i = 1; i <= 10; ++i) {
                Input::Move(1, Vector2{100.0f + 10 * i, 500});
                Step();
            }
            EXPECT_NEAR(tool.Position().x, before.x, 0.05f) << "the second finger does not steer the tool";
            // The steering finger lifts first and the second one moves on alone before lifting.
            // The last release is handled by the frames after the switch, as are the closing
            // events of several other cases.
            Input::Release(0, at);
            Step();
            Input::Move(1, {300, 500});
            Step();
            Input::Release(1, {300, 500});
            break;
        }
        case Mishap::ReleaseWithoutPress:
            // A lift without a press, then a move and a lift of a finger that never went down:
            // none of them may count as a press or a release of the tool.
            Input::Release(0, at);
            Input::Move(3, {10, 10});
            Input::Release(3, {10, 10});
            break;
        case Mishap::HeldAcrossBlock: {
            Input::Press(0, at);
            Step();
            Node& blocker = Node::Create("Blocker");
            GUIManager::InputDisable(&blocker);
            // The block ends the gesture although finger 0 is still down: the tool gets its one
            // release on this frame.
            Step();
            EXPECT_EQ(toolReceiver->ups, 1) << "a block releases the held tool";
            const Vector3 held = tool.Position();
            for (int i = 1; i <= 5; ++i) {
                Input::Move(0, at + Vector2{20.0f * i, 0});
                Step();
            }
            GUIManager::InputEnable(&blocker);
            // The finger goes on from 120 to 200 pixels after the block is gone, without ever
            // having lifted, so these moves must not pick the tool up again.
            for (int i = 1; i <= 5; ++i) {
                Input::Move(0, at + Vector2{100.0f + 20 * i, 0});
                Step();
            }
            EXPECT_NEAR(tool.Position().x, held.x, 0.05f) << "the same finger counts again only once lifted";
            Input::Release(0, at);
            break;
        }
        case Mishap::DragOffWindow:
            Input::Press(0, at);
            Step();
            // Points left of the window, far outside it both ways, and a million pixels out. Each
            // is held for three frames, so a bad value has time to spread through the mover's
            // smoothing.
            for (const Vector2 far :
                 {Vector2{-400, 300}, Vector2{900, -500}, Vector2{270, 5000}, Vector2{1e6f, 1e6f}}) {
                Input::Move(0, far);
                Step(3);
                ASSERT_TRUE(IsFinite(tool.Position()));
            }
            Input::Release(0, {270, 5000});
            break;
        case Mishap::PauseMidGesture:
            Input::Press(0, at);
            Step();
            Input::Move(0, at + Vector2{30, 0});
            Step();
            engine->SetPaused(true);
            Step(5);
            engine->SetPaused(false);
            // The release is checked before the finger lifts. If the real lift below were passed
            // on as well, the receiver would have two ups for one down and the shared check would
            // fail.
            Step();
            EXPECT_EQ(toolReceiver->ups, 1) << "a pause lets go of the tool";
            Input::Release(0, at + Vector2{30, 0});
            break;
        case Mishap::ZeroFrameTime:
            Input::Press(0, at);
            Step();
            for (int i = 1; i <= 5; ++i) {
                Input::Move(0, at + Vector2{10.0f * i, 0});
                // Steps the engine directly to get a frame that lasts no time. A speed found as
                // distance over frame time would turn infinite or NaN here, so the velocity is
                // checked along with the position.
                engine->Step(0);
                ASSERT_TRUE(IsFinite(tool.Position()));
                ASSERT_TRUE(IsFinite(mover->Strategy()->Velocity()));
            }
            Input::Release(0, at + Vector2{50, 0});
            break;
        case Mishap::DestroyedBlocker: {
            Node& blocker = Node::Create("Blocker");
            GUIManager::InputDisable(&blocker);
            Step();
            ASSERT_FALSE(gui->IsInputEnabled());
            // The blocker goes without ever enabling input again. The shared checks then expect
            // input to be on and the blocker count to be 0, so destruction has to count as letting
            // go.
            blocker.Destroy();
            Step(2);
            break;
        }
    }
    Step(3);
    ASSERT_TRUE(IsFinite(tool.Position()));
    ASSERT_TRUE(IsFinite(Vector3(tool.Rotation().x, tool.Rotation().y, tool.Rotation().z)));
    EXPECT_TRUE(gui->IsInputEnabled());
    EXPECT_EQ(gui->BlockerCount(), 0);
    EXPECT_EQ(toolReceiver->downs, toolReceiver->ups) << "every press of the tool got its release";
    // Only the follower has this flag to check; for the Default mover the cast gives null and the
    // check is left out.
    if (auto* follower = dynamic_cast<NewMover*>(mover->Strategy())) {
        EXPECT_FALSE(follower->IsPointerDown());
    }
    const Vector3 rest = tool.Position();
    Step(10);
    EXPECT_NEAR(Distance(tool.Position(), rest), 0, 1e-3f) << "nothing moves the tool once the finger is gone";

    // And the next drag works as ever.
    Input::Press(0, at);
    Step();
    for (int i = 1; i <= 20; ++i) {
        Input::Move(0, at + Vector2{5.0f * i, 0});
        Step();
    }
    // A mover that still believed in the old gesture, or input left off, would keep the tool short
    // of this distance during the 100 pixel drag.
    EXPECT_GT(tool.Position().x, rest.x + 0.5f);
    Input::Release(0, at + Vector2{100, 0});
    Step();
}

std::string BadInputName(const testing::TestParamInfo<std::tuple<Mishap, MoverType>>& info) {
    // Indexed by the enum's value, so the order must match Mishap: PauseMidGesture has the value 4
    // and with the New mover gives "PauseMidGestureNew". A value without an entry would read past
    // the end of the table.
    static const char* const names[] = {"SecondFinger",    "ReleaseWithoutPress", "HeldAcrossBlock", "DragOffWindow",
                                        "PauseMidGesture", "ZeroFrameTime",       "DestroyedBlocker"};
    return std::string(names[static_cast<int>(std::get<0>(info.param))]) +
           (std::get<1>(info.param) == MoverType::Default ? "Default" : "New");
}

// Each of the seven mishaps runs with both movers, which makes 14 tests.
INSTANTIATE_TEST_SUITE_P(Cases, BadInput,
                         testing::Combine(testing::Values(Mishap::SecondFinger, Mishap::ReleaseWithoutPress,
                                                          Mishap::HeldAcrossBlock, Mishap::DragOffWindow,
                                                          Mishap::PauseMidGesture, Mishap::ZeroFrameTime,
                                                          Mishap::DestroyedBlocker),
                                          testing::Values(MoverType::Default, MoverType::New)),
                         BadInputName);

}  // namespace
}  // namespace julienne
