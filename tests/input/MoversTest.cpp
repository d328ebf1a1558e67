/*
 * Exercises the path from touches and stick input to moved objects: movers and their strategies,
 * the drag controller, the player's listener list and the physics raycaster. The fixture supplies
 * a tilted camera, and tests turn world points into finger positions through it. Input calls
 * mostly record what is wanted, while Step and Wait let the objects follow, so results are read
 * after time has passed. Several tests repeat, skip or interrupt a gesture to check what state
 * survives it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "camera/CameraController.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "input/PlayerController.h"
#include "input/drag/Direction.h"
#include "input/drag/Draggable.h"
#include "input/drag/DraggableObjectsController.h"
#include "input/movers/Mover.h"
#include "input/movers/MoverPosition.h"
#include "input/movers/PositionMoverStrategies.h"
#include "input/raycast/CustomPhysicsRaycaster.h"
#include "level/Level.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class MoversTest : public EngineTest {
protected:
    void SetUp() override {
        // Looking down at the floor from above and behind, as the kitchen camera does.
        Node& rig = Node::Create("CameraController");
        rig.SetPosition({0, 30, -36}).SetEulerAngles({38, 0, 0});
        // The camera comes first because the controller's setup callback stores the pointer to it.
        camera = &rig.AddChild("Camera").Add<Camera>();
        rig.Add<CameraController>([&](CameraController& controller) { controller.currentCamera = camera; });
    }
    // Gives the pixel at which a finger covers the world point, so tests can aim at objects
    // without fixed screen numbers. The depth is dropped.
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    Camera* camera = nullptr;
};

TEST_F(MoversTest, AreasClampToARectangleOnTheFloorOrToABall) {
    Node& centre = Node::Create("Centre");
    RestrictiveArea rectangle{false, &centre, 4, 2, 0};
    // Width 4 and depth 2 reach 2 and 1 to either side of the centre, so x goes from 3 to 2 and z
    // from -5 to -1. The height becomes 0.
    EXPECT_EQ(rectangle.ClampPosition({3, 1, -5}), Vector3(2, 0, -1));
    RestrictiveArea ball{true, &centre, 0, 0, 1};
    EXPECT_EQ(ball.ClampPosition({2, 0, 0}), Vector3(1, 0, 0));
    // The ball limits height as well, unlike the rectangle: a point 3 above the centre comes back
    // to the radius of 1.
    EXPECT_EQ(ball.ClampPosition({0, 3, 0}), Vector3(0, 1, 0));
    centre.SetLocalPosition({10, 5, 0});
    // With the centre at x = 10 the rectangle spans 8 to 12, so 0 moves to the near edge at 8.
    EXPECT_EQ(rectangle.ClampPosition({0, 0, 0}), Vector3(8, 0, 0)) << "the centre's height plays no part";
}

TEST_F(MoversTest, TheStickTurnsTheToolClockwiseFromTheScreensUp) {
    Node& tool = Node::Create("Tool");
    Mover& mover = tool.Add<Mover>([](Mover& m) {
        // The two limits differ so that using the wrong side's limit shows up in the angle.
        m.maxRightRotate = 30;
        m.maxLeftRotate = 20;
        // An area this large keeps position clamping out of the result.
        m.restrictiveArea.areaWidth = m.restrictiveArea.areaDepth = 100;
    });
    mover.SetMover(MoverType::Default);
    // Full right deflection asks for the whole 30 degrees, and the stick's 0.7 upwards adds
    // nothing to the turn. Below, half left gives -0.5 * 20 = -10.
    mover.JoystickDrag({1, 0.7f});
    // Seen from above, clockwise from +z (the screen's up on the floor) is towards +x.
    const Vector3 heading = mover.Strategy()->NextRotation() * Vector3::Forward();
    EXPECT_NEAR(SignedAngle(Vector3::Forward(), heading, Vector3::Up()), 30, 0.01f);
    mover.JoystickDrag({-0.5f, 0});
    EXPECT_NEAR(SignedAngle(Vector3::Forward(), mover.Strategy()->NextRotation() * Vector3::Forward(), Vector3::Up()),
                -10, 0.01f);
    // NextRotation is the goal, while the tool itself turns towards it over time, so it needs a
    // wait before its own heading can be compared.
    Wait(3);
    EXPECT_NEAR(SignedAngle(Vector3::Forward(), tool.Forward(), Vector3::Up()), -10, 0.1f) << "eased there";
}

TEST_F(MoversTest, ARelativeDragIsSpeedLimitedAndStopsOneStepAfterTheFinger) {
    Node& tool = Node::Create("Tool");
    Mover& mover = tool.Add<Mover>([](Mover& m) {
        m.velocityDamping = 60;
        m.restrictiveArea.areaWidth = m.restrictiveArea.areaDepth = 100;
    });
    mover.SetMover(MoverType::Default);
    const auto at = [&](Vector3 floor) {
        const Vector2 s = ScreenOf(floor);
        return Vector3(s.x, s.y, 0);
    };
    mover.Drag(at({0, 0, 0}));
    mover.PointerDown(at({0, 0, 0}));
    mover.Drag(at({0, 0, 0}));
    EXPECT_EQ(mover.InputDelta(), Vector3::Zero()) << "the drag after the press measures nothing";
    // Ten units in one step is far beyond the speed limit, so the tool covers only 50 / 60, about
    // 0.83 units.
    mover.Drag(at({10, 0, 0}));
    Step();
    EXPECT_NEAR(tool.Position().x, 50.0f / 60, 0.01f) << "at most 50 units a second";
    // The tool may still move in the step after the last drag, so the resting position is read
    // after this one and has to hold for five more.
    Step();
    const float after = tool.Position().x;
    Step(5);
    EXPECT_NEAR(tool.Position().x, after, 1e-5f) << "no new point: it stopped";
}

TEST_F(MoversTest, AFollowerWithNoFloorUnderItsToolWaitsInsteadOfJumping) {
    // Seen from the camera a tool above it has no floor point beneath it to pull from.
    Node& tool = Node::Create("Tool");
    // The camera is at height 30 and the tool at 40, so the line from the camera through the tool
    // climbs and never reaches the floor.
    tool.SetPosition({0, 40, 0});
    Mover& mover = tool.Add<Mover>([](Mover& m) { m.restrictiveArea.areaWidth = m.restrictiveArea.areaDepth = 100; });
    mover.SetMover(MoverType::New);
    // The finger itself does have a floor point, which leaves the tool's missing one as the reason
    // for standing still.
    const Vector2 finger = ScreenOf({5, 0, 0});
    mover.PointerDown({finger.x, finger.y, 0});
    mover.Drag({finger.x, finger.y, 0});
    Step(10);
    EXPECT_EQ(tool.Position(), Vector3(0, 40, 0));
}

TEST_F(MoversTest, AMoverWithoutAStrategySaysSoOnceAndMovesNothing) {
    Node& tool = Node::Create("Tool");
    // Neither component gets a SetMover call, so both lack a strategy for the whole test.
    Mover& mover = tool.Add<Mover>();
    MoverPosition& position = tool.Add<MoverPosition>();
    for (int i = 0; i < 3; ++i) {
        mover.PointerDown({100, 100, 0});
        mover.Drag({300, 100, 0});
        position.Drag({300, 100, 0});
        Step();
    }
    EXPECT_EQ(tool.Position(), Vector3::Zero());
    // Nine input calls over three rounds give two errors, one for each component.
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(MoversTest, PositionMoversTiltWithTheirStrategyAndAimByTheirSidewaysPosition) {
    Node& tool = Node::Create("Knife");
    // The tilt plays on a child, which keeps its x angle separate from the tool's heading.
    Node& blade = tool.AddChild("Blade");
    MoverPosition& mover = tool.Add<MoverPosition>([](MoverPosition& m) {
        m.maxRightRotate = 20;
        m.maxLeftRotate = 12;
        m.restrictiveArea.areaWidth = m.restrictiveArea.areaDepth = 100;
    });
    mover.tiltAnimation = &Timeline(blade).Rotate(0.1f, {0, 0, 0}, {30, 0, 0}).Get();
    mover.tiltAnimation->SetBeginState();
    // 15 degrees is halfway between the ends of the 0 to 30 animation. The waits of 0.3 seconds
    // outlast its 0.1, so the blade is at one end when this is asked.
    const auto tilted = [&] { return blade.LocalEulerAngles().x > 15; };

    mover.SetMover(MoverType::Default);
    mover.JoystickPointerDown({});
    Wait(0.3f);
    EXPECT_FALSE(tilted()) << "the relative strategy tilts only on pointer presses";
    mover.PointerDown({270, 300, 0});
    Wait(0.3f);
    EXPECT_TRUE(tilted());
    mover.PointerUp({270, 300, 0});
    Wait(0.3f);
    EXPECT_FALSE(tilted());

    mover.SetMover(MoverType::New);
    mover.PointerDown({270, 300, 0});
    Wait(0.3f);
    EXPECT_FALSE(tilted()) << "the following strategy tilts only on joystick presses";
    // The press is ended before the stick is tried, so the tilt that follows can only come from
    // the joystick.
    mover.PointerUp({270, 300, 0});
    mover.JoystickPointerDown({});
    Wait(0.3f);
    EXPECT_TRUE(tilted());

    const auto heading = [&] {
        return SignedAngle(Vector3::Forward(), mover.Strategy()->NextRotation() * Vector3::Forward(), Vector3::Up());
    };
    // The limit isn't set here: 2.5 being half of it means a full turn at x = 5, and 2.5 / 5 * 20
    // gives 10 degrees. The stick is pushed the opposite way in both cases, so a turn taken from
    // it would have the wrong sign.
    tool.SetLocalPosition({2.5f, 0, 0});
    mover.JoystickDrag({-1, 0});
    EXPECT_NEAR(heading(), 10, 0.01f) << "half the right limit: half the right turn; the stick is not used";
    // Beyond the limit the turn stays at its maximum, so -10 gives the full left turn of -12.
    tool.SetLocalPosition({-10, 0, 0});
    mover.JoystickDrag({1, 0});
    EXPECT_NEAR(heading(), -12, 0.01f);
}

TEST_F(MoversTest, DisablingAPositionMoverStopsItsStepsAndEnablingForgetsTheLastPoint) {
    Node& tool = Node::Create("Knife");
    MoverPosition& mover = tool.Add<MoverPosition>(
        [](MoverPosition& m) { m.restrictiveArea.areaWidth = m.restrictiveArea.areaDepth = 100; });
    mover.SetMover(MoverType::Default);
    mover.SetEnable(false);
    mover.PointerDown({270, 300, 0});
    mover.Drag({300, 300, 0});
    // Disabling stops the movement, not the bookkeeping: the strategy still notes the touch point.
    EXPECT_NE(mover.PreviousTouchPosition(), Vector3::Zero()) << "calls still reach the strategy";
    Wait(0.2f);
    EXPECT_EQ(tool.Position(), Vector3::Zero());
    mover.SetEnable(true);
    // Forgetting the point on enabling keeps the next drag from being measured against a touch
    // made while the mover was disabled.
    EXPECT_EQ(mover.PreviousTouchPosition(), Vector3::Zero());
}

TEST_F(MoversTest, SwipesReadAsTheirMainDirection) {
    struct Case {
        Vector2 from, to;
        Direction expected;
    };
    // The larger axis decides: (60, 20) is Right and (-40, 50) is Up. A tie counts as vertical,
    // and a vertical part not above 0 reads as Down, which covers both the empty swipe and (50,
    // -50).
    for (const Case& c : {Case{{100, 100}, {160, 120}, Direction::Right}, Case{{100, 100}, {60, 150}, Direction::Up},
                          Case{{100, 100}, {100, 100}, Direction::Down}, Case{{100, 100}, {150, 50}, Direction::Down},
                          Case{{100, 100}, {40, 90}, Direction::Left}}) {
        const Vector2 swipe = c.to - c.from;
        EXPECT_EQ(GetDragDirection(Vector3(swipe.x, swipe.y, 0).Normalized()), c.expected);
    }
}

TEST_F(MoversTest, ANewPickOrAMissedReleasePutsTheHeldObjectDown) {
    const int layer = Layers::Find("Default");
    DraggableObjectsController& controller =
        Node::Create("Drag").Add<DraggableObjectsController>([&](DraggableObjectsController& c) {
            // The boxes below are given no layer of their own, so the controller has to look on
            // the one they get by default.
            c.dragObjectsLayerName = Layers::Name(layer);
            c.raiseUpDuration = 0.2f;
        });
    Level& level = Node::Create("Level").Add<Level>();
    // The level receives the CameraController that SetUp placed in the scene, and is initialized
    // before the drag controller gets it.
    level.InitializeLevel(nullptr, Node::FindInScene<CameraController>(), nullptr);
    controller.SetLevel(level);
    const auto makeBox = [&](const char* name, Vector3 at) -> Draggable& {
        Node& node = Node::Create(name, nullptr);
        node.SetPosition(at);
        node.Add<BoxCollider>().SetSize({2, 2, 2});
        node.Add<Rigidbody>();
        return node.Add<Draggable>();
    };
    Node& floor = Node::Create("Floor");
    // A floor 2 thick centred at -1 has its top at 0, so boxes of size 2 at height 1 rest on it.
    floor.SetPosition({0, -1, 0});
    floor.Add<BoxCollider>().SetSize({60, 2, 60});
    Draggable& a = makeBox("A", {-3, 1, 0});
    Draggable& b = makeBox("B", {3, 1, 0});
    Step();
    const auto screen = [&](Vector3 world) {
        const Vector2 s = ScreenOf(world);
        return Vector3(s.x, s.y, 0);
    };
    controller.PointerDown(screen({-3, 1, 0}));
    ASSERT_EQ(controller.Current(), &a);
    // A kinematic body ignores gravity and pushes, so physics doesn't pull against the drag while
    // the object is held.
    EXPECT_TRUE(a.Get<Rigidbody>()->IsKinematic());
    // The wait outlasts the 0.2 seconds of raising.
    Wait(0.3f);
    EXPECT_NEAR(a.GetNode().Position().y, 5, 0.05f) << "raised onto the drag plane";
    // No PointerUp comes before this second press, which stands for a release that never arrived.
    controller.PointerDown(screen({3, 1, 0}));
    ASSERT_EQ(controller.Current(), &b);
    EXPECT_FALSE(a.IsHeld()) << "the old pick is put down";
    EXPECT_FALSE(a.Get<Rigidbody>()->IsKinematic());
    // A release whose ray misses the plane still lets go.
    controller.PointerUp({270, 5000, 0});
    EXPECT_FALSE(b.IsHeld());
    EXPECT_FALSE(b.Get<Rigidbody>()->IsKinematic());
    EXPECT_EQ(controller.Current(), nullptr);
}

TEST_F(MoversTest, RegistrationsReplaceAndRemovalsTakeOneOccurrence) {
    PlayerController& player = Node::Create("Player").Add<PlayerController>();
    struct Counter final : Component, IInteractable {
        int downs = 0;
        void PointerDown(Vector3) override { ++downs; }
        void Drag(Vector3) override {}
        void PointerUp(Vector3) override {}
    };
    Counter& a = Node::Create("A").Add<Counter>();
    Counter& b = Node::Create("B").Add<Counter>();
    player.AddListeners(std::vector<IInteractable*>{&a, &a, nullptr});
    player.PointerDown({});
    EXPECT_EQ(a.downs, 2) << "twice listed, twice told; nulls are skipped";
    // One of the two entries for a goes, and b, which isn't listed, is ignored. The next press
    // therefore adds 1 to a's count of 2.
    player.RemoveListeners(std::vector<IInteractable*>{&a, &b});
    player.PointerDown({});
    EXPECT_EQ(a.downs, 3);
    player.AddListeners(std::vector<IInteractable*>{&b});
    player.PointerDown({});
    EXPECT_EQ(a.downs, 3) << "a new registration drops the old";
    EXPECT_EQ(b.downs, 1);
    b.GetNode().Destroy();
    // After this step b may be gone, so what follows looks at the player's list and leaves b's
    // counter alone.
    Step();
    player.PointerDown({});
    EXPECT_EQ(player.Interactables().size(), 1u) << "a dead receiver stays listed but is not called";
    player.RemoveAllListeners();
    EXPECT_TRUE(player.Interactables().empty());
}

TEST_F(MoversTest, AReceiverThatReplacesTheListFromItsHandlerEndsThatDispatchSafely) {
    PlayerController& player = Node::Create("Player").Add<PlayerController>();
    struct Switcher final : Component, IInteractable {
        int downs = 0;
        std::function<void()> onDown;
        void PointerDown(Vector3) override {
            ++downs;
            // The count goes up before the callback runs, so the call is recorded even when the
            // callback replaces the list. Calling an empty std::function would throw, hence the
            // test.
            if (onDown) onDown();
        }
        void Drag(Vector3) override {}
        void PointerUp(Vector3) override {}
    };
    Switcher& first = Node::Create("First").Add<Switcher>();
    Switcher& second = Node::Create("Second").Add<Switcher>();
    Switcher& next = Node::Create("Next").Add<Switcher>();
    // A shorter list: the old second entry is gone, and the new one waits for the next event.
    first.onDown = [&] { player.AddListeners(std::vector<IInteractable*>{&next}); };
    player.AddListeners(std::vector<IInteractable*>{&first, &second});
    // The event starts with two entries. The first handler swaps in a list of one, so index 1 no
    // longer exists, and next sits at index 0, which has already been passed.
    player.PointerDown({});
    EXPECT_EQ(second.downs, 0);
    EXPECT_EQ(next.downs, 0);
    player.PointerDown({});
    EXPECT_EQ(next.downs, 1);
    // A longer list: entries past the count read at the start wait too.
    next.onDown = [&] { player.AddListeners(std::vector<IInteractable*>{&next, &second, &first}); };
    // This event starts with one entry. The handler of next grows the list to three, but the loop
    // keeps to the count of one, so second and first aren't told. The 1 in first.downs dates from
    // the first event.
    player.PointerDown({});
    EXPECT_EQ(next.downs, 2);
    EXPECT_EQ(second.downs, 0);
    EXPECT_EQ(first.downs, 1);
}

TEST_F(MoversTest, TheRaycasterTellsHitObjectsAndForgetsAnEndedDrag) {
    struct Handler final : Component, IPointerDragHandler, IPointerTouchHandler {
        std::vector<std::string> calls;
        void PointerBeginDrag(const InputInfo&) override { calls.push_back("begin"); }
        void PointerDrag(const InputInfo&) override { calls.push_back("drag"); }
        void PointerEndDrag(const InputInfo&) override { calls.push_back("end"); }
        void PointerDown(const InputInfo&) override { calls.push_back("down"); }
        void PointerMove(const InputInfo&) override { calls.push_back("move"); }
        void PointerUp(const InputInfo&) override { calls.push_back("up"); }
    };
    camera->GetNode().Add<CustomPhysicsRaycaster>();
    Node& box = Node::Create("Box");
    box.Add<BoxCollider>().SetSize({4, 4, 4});
    // The handler sits on the node that carries the collider, where a hit can find it.
    Handler& handler = box.Add<Handler>();
    Step();
    const Vector2 on = ScreenOf({0, 0, 0});
    Input::Press(0, on);
    // Each input change gets its own step, so press, move and release are seen as three separate
    // events.
    Step();
    Input::Move(0, on + Vector2{5, 0});
    Step();
    Input::Release(0, on + Vector2{5, 0});
    Step();
    // The drag and touch interfaces are nested: the drag begins before the touch goes down and
    // ends after it comes up, while a move is told to the touch handler first.
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"begin", "down", "move", "drag", "up", "end"}));
    // The calls of the first gesture are dropped so that the second is judged alone. If the
    // raycaster still held the box after the release, this new gesture would reach it although its
    // ray misses.
    handler.calls.clear();
    const Vector2 off{5, 5};
    Input::Press(0, off);
    Step();
    Input::Move(0, off + Vector2{5, 0});
    Step();
    Input::Release(0, off + Vector2{5, 0});
    Step();
    EXPECT_TRUE(handler.calls.empty()) << "a gesture that misses it is not its drag";
}

}  // namespace
}  // namespace julienne
