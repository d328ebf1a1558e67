/*
 * Exercises the handover of food between containers, then the moves, states and held objects of a
 * single one. In a handover the receiver is called with the giver, whose UnloadCookedObjects does
 * the tipping. The end is signalled either by that method's callback or by the last body leaving
 * the giver's trigger, and the caller must hear of it once. Held bodies are parented under their
 * container's objectParentTransform, while bodies in between hang under the level. The container
 * subclasses differ in how they unload: by real movement, on the test's command, or at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "level/Level.h"
#include "level/TestTray.h"
#include "level/tableware/TablewareContainer.h"
#include "support/EngineTest.h"
#include "support/PanAndBowlScene.h"

namespace julienne {
namespace {

/// Tips its food as a station does: carries its rim over the receiver's spot, then turns over there. It reports the
/// end of its moves only when told to; otherwise the handover ends when its last body has left.
class TippingContainer : public TablewareContainer {
public:
    // Read when the first move arrives, not when the unload starts, so set it before the handover.
    bool reportsMoveEnd = false;

    void UnloadCookedObjects(ITablewareContainer& receiver, Callback onFinish) override {
        const Ref<Node> spot = receiver.UnloadContainerTransform();
        // The second move starts from the first one's callback, since a new move supersedes a
        // running one. The first passes just a position; the second passes the node, whose
        // rotation turns the container over. The spot is captured by value so that it outlives
        // this call.
        TranslateTo(spot->Position(), TransformType::Unload, TranslateSettings{2}, [this, spot, onFinish] {
            TranslateTo(*spot, TransformType::Unload, TranslateSettings{2}, reportsMoveEnd ? onFinish : Callback{});
        });
    }
};

class TablewareContainerTest : public EngineTest {
protected:
    static constexpr Vector3 kInner{12, 0, 12};
    static constexpr float kHeight = 3;

    // The node stays dormant until its parent, position and tray parts are in place, so that
    // waking finds a finished container.
    TippingContainer& MakeTray(const std::string& name, Vector3 position, Node* parent) {
        Node& root = Node::CreateDormant(name, parent);
        root.SetLocalPosition(position);
        // Turned over its +x rim, a giver rises over the rim and pours its food down past it.
        auto& container = AddTestTray<TippingContainer>(root, kInner, kHeight, -3);
        root.Wake();
        return container;
    }

    // Stacks the pieces in layers of nine, three by three, around the given centre. Piece 10 gets
    // x = -2 + 2 * 1 = 0, y = 1 + 1.6 * 1 = 2.6 and z = -2 + 2 * 0 = -2. Boxes of 1.2 leave gaps
    // of 0.8 sideways and 0.4 between layers, so none overlap at the start.
    std::vector<Rigidbody*> DropFood(Vector3 centre, int count) {
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < count; ++i) {
            Node& node = Node::Create("piece");
            node.SetPosition(centre +
                             Vector3{-2.0f + 2.0f * (i % 3), 1.0f + 1.6f * (i / 9), -2.0f + 2.0f * ((i / 3) % 3)});
            node.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({1.2f, 1.2f, 1.2f}); });
            bodies.push_back(&node.Add<Rigidbody>());
        }
        return bodies;
    }
};

TEST_F(TablewareContainerTest, RealBodiesPassFromOneContainerToTheNextAndNoneIsLost) {
    const WallLayout floor = FloorLayout();
    Node& ground = Node::Create("floor");
    ground.SetPosition(floor.position);
    ground.Add<BoxCollider>([&](BoxCollider& box) { box.SetSize(floor.size); });
    // Runs the whole handover once per way of ending. With false the giver's last move gets an
    // empty callback, so the end has to come from the bodies leaving.
    for (bool reportsMoveEnd : {false, true}) {
        Node& levelNode = Node::Create("level");
        Level& level = levelNode.Add<Level>();
        TippingContainer& giver = MakeTray("giver", {0, 0.5f, 0}, &levelNode);
        TippingContainer& receiver = MakeTray("receiver", {30, 0.5f, 0}, &levelNode);
        giver.reportsMoveEnd = reportsMoveEnd;
        EXPECT_EQ(giver.CachedLevel(), &level);
        EXPECT_EQ(giver.GetState(), TablewareContainerState::Loading);
        const std::vector<Rigidbody*> food = DropFood(giver.GetNode().Position(), 12);
        // Sleeping food is the hard case for the pickup below: it already lies inside and no
        // longer moves, so the pickup cannot wait for fresh movement.
        ASSERT_TRUE(WaitUntil([&] { return std::ranges::all_of(food, &Rigidbody::IsSleeping); }, 10))
            << "resting food, asleep";

        bool adopted = false;
        giver.PutCookedObjectsInsideTrigger([&] { adopted = true; });
        ASSERT_TRUE(WaitUntil([&] { return adopted; }, 1));
        EXPECT_FALSE(giver.DetectObjectsTriggerHandler()->GetNode().ActiveSelf());
        ASSERT_EQ(giver.CookedObjects().size(), food.size()) << "resting food is picked up";
        for (Rigidbody* body : food) EXPECT_EQ(body->GetNode().Parent(), giver.ObjectParentTransform());

        int finished = 0;
        receiver.PutObjectsFromTablewareContainer(giver, [&] { ++finished; });
        // Both states change inside the call, before any frame has run.
        EXPECT_EQ(giver.GetState(), TablewareContainerState::Unloading);
        EXPECT_EQ(receiver.GetState(), TablewareContainerState::Loading);
        // The giver's two moves take 2 seconds each, so the limit of 10 leaves room for the food
        // to fall.
        ASSERT_TRUE(WaitUntil([&] { return finished > 0; }, 10));
        EXPECT_TRUE(giver.CookedObjects().empty()) << reportsMoveEnd;
        // Gives the other signal time to arrive as well; a handover that listened to both would
        // count 2 here.
        Wait(2);
        EXPECT_EQ(finished, 1) << "reported once, whichever end comes first";
        EXPECT_TRUE(giver.CookedObjects().empty());
        EXPECT_EQ(receiver.CookedObjects().size(), food.size());
        for (Rigidbody* body : food) {
            EXPECT_EQ(body->GetNode().Parent(), receiver.ObjectParentTransform());
            // Measured in the receiver's own space, because it stands at x = 30. Food inside the
            // rim lies within 6 of the centre on x and z.
            const Vector3 local = receiver.GetNode().InverseTransformPoint(body->GetNode().Position());
            EXPECT_LT(std::abs(local.x), kInner.x / 2);
            EXPECT_LT(std::abs(local.z), kInner.z / 2);
            EXPECT_GT(local.y, -0.5f);
        }
        // Moving the receiver carries its food along.
        receiver.TranslateTo(Vector3{30, 0.5f, 20}, TransformType::Current, TranslateSettings{0.5f}, {});
        Wait(1.5f);
        // Pieces keep their places within the tray, so each may lie up to half the inner width
        // from the tray's new z.
        for (Rigidbody* body : food) EXPECT_NEAR(body->GetNode().Position().z, 20, kInner.z / 2);
        levelNode.Destroy();
        // Destruction takes effect with a step. The food goes too, being parented below the level
        // by now, so the second round starts with an empty scene apart from the floor.
        Step();
    }
}

TEST_F(TablewareContainerTest, ContainersSkipALevelThatAwaitsDestruction) {
    Node& old = Node::Create("old");
    old.Add<Level>();
    // No step follows, so the old level is still waiting to be destroyed when the tray looks for
    // one.
    old.Destroy();
    Node& current = Node::Create("current");
    Level& level = current.Add<Level>();
    EXPECT_EQ(MakeTray("tray", {}, &current).CachedLevel(), &level);
}

/// Keeps the unload completion for the test to call.
class ManualContainer : public TablewareContainer {
public:
    void UnloadCookedObjects(ITablewareContainer&, Callback onFinish) override { unloadDone = onFinish; }
    Callback unloadDone;
};

TEST_F(TablewareContainerTest, FoodThatMissesTheReceiverIsLeftUnderTheLevelAndTheEndComesOnce) {
    Node& levelNode = Node::Create("level");
    levelNode.Add<Level>();
    // Builds a container with the bare parts a handover needs: an anchor, a parent for the food
    // and a trigger. It has no colliders, so the events are raised by hand below.
    auto make = [&](const char* name) -> ManualContainer& {
        Node& root = levelNode.AddChild(name);
        Node& volume = root.AddChild("volume");
        auto& trigger = volume.Add<TriggerHandler>();
        Node& food = root.AddChild("food");
        return root.Add<ManualContainer>([&](ManualContainer& c) {
            c.defaultTransform = &root;
            c.objectParentTransform = &food;
            c.detectObjectsTriggerHandler = &trigger;
        });
    };
    ManualContainer& giver = make("giver");
    ManualContainer& receiver = make("receiver");
    Node& piece = Node::Create("piece");
    BoxCollider& collider = piece.Add<BoxCollider>();
    Rigidbody& body = piece.Add<Rigidbody>();
    // Nothing lies under the piece, so gravity is off to keep it in place.
    body.SetUseGravity(false);
    giver.PutCookedObjectsInside({&body});
    ASSERT_EQ(piece.Parent(), giver.ObjectParentTransform());

    int finished = 0;
    receiver.PutObjectsFromTablewareContainer(giver, [&] { ++finished; });
    TriggerHandler& giverVolume = *giver.DetectObjectsTriggerHandler();
    // The piece is the giver's last body, so its exit ends the handover although the unload has
    // not reported yet.
    giverVolume.onTriggerExitEvent.Raise(giverVolume, collider);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(giver.CookedObjects().empty());
    EXPECT_EQ(piece.Parent(), &levelNode) << "loose until it falls into the receiver";
    // The late report from the unload must be ignored, as the handover is already closed.
    giver.unloadDone();
    EXPECT_EQ(finished, 1);

    // It is adopted when it enters the receiver after all.
    TriggerHandler& receiverVolume = *receiver.DetectObjectsTriggerHandler();
    // Raised twice to show that a repeated entry does not add the body again. The adoption also
    // works after the handover has ended.
    receiverVolume.onIngredientEnteredEvent.Raise(receiverVolume, collider);
    receiverVolume.onIngredientEnteredEvent.Raise(receiverVolume, collider);
    EXPECT_EQ(receiver.CookedObjects().size(), 1u);
    EXPECT_EQ(piece.Parent(), receiver.ObjectParentTransform());
}

// Reports its unload as finished inside the call, without moving. The tests using it look at
// moves, states and held objects.
class Anchored : public TablewareContainer {
public:
    void UnloadCookedObjects(ITablewareContainer&, Callback onFinish) override { Call(onFinish); }
};

class ContainerMoveTest : public EngineTest {
protected:
    // The default anchor sits 1 above the root and the unload anchor 2 to its side, so a move that
    // carries the wrong anchor ends visibly off target.
    void SetUp() override {
        Node& root = Node::CreateDormant("container");
        Node& anchor = root.AddChild("anchor", {0, 1, 0});
        Node& unload = root.AddChild("unload", {2, 0, 0});
        Node& shown = root.AddChild("shown");
        Node& both = root.AddChild("both");
        container = &root.Add<Anchored>([&](Anchored& c) {
            c.defaultTransform = &anchor;
            c.unloadTransform = &unload;
            c.tablewareContainerStateInfo.resize(2);
            c.tablewareContainerStateInfo[0].state = TablewareContainerState::Free;
            c.tablewareContainerStateInfo[0].activateObjects = {&shown, &both};
            // The node "both" is listed under two states to test switching between them, and
            // Decoration gets no entry at all.
            c.tablewareContainerStateInfo[1].state = TablewareContainerState::Default;
            c.tablewareContainerStateInfo[1].activateObjects = {&both};
        });
        root.Wake();
        target = &Node::Create("target");
        target->SetPosition({10, 1, 0});
    }

    Anchored* container = nullptr;
    Node* target = nullptr;
};

TEST_F(ContainerMoveTest, MovesCarryTheChosenAnchorAndEaseByDefault) {
    int calls = 0;
    container->TranslateTo(*target, TransformType::Unload, TranslateSettings{0}, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "a move of no duration ends inside the call";
    // The unload anchor lands on the target at x = 10, which puts the root, and with it the
    // default anchor, at x = 8.
    EXPECT_NEAR(container->UnloadTransform()->Position().x, 10, 1e-4f);
    // Afterwards the default anchor is read again.
    EXPECT_NEAR(container->Position().x, 8, 1e-4f);

    container->TranslateTo(Vector3{8, 1, 40}, TransformType::Default, TranslateSettings{1}, [&] { calls += 10; });
    Wait(0.25f);
    // The default easing is 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625, or z =
    // 6.25. A linear move would be at 10, well outside the tolerance.
    EXPECT_NEAR(container->Position().z, 40 * 0.15625f, 0.5f);
    // A second move supersedes the first, whose callback never comes.
    container->TranslateTo(Vector3{8, 1, 0}, TransformType::Default, TranslateSettings{0.5f}, [&] { calls += 100; });
    Wait(1);
    // 1 from the first move plus 100 from the last; the missing 10 belongs to the superseded move.
    EXPECT_EQ(calls, 101);
    EXPECT_NEAR(container->Position().z, 0, 1e-4f);
}

TEST_F(ContainerMoveTest, PathMovesFollowBezierCurvesAndASingleTransformGoesStraight) {
    Node& a = Node::Create("a");
    Node& b = Node::Create("b");
    a.SetPosition({0, 11, 0});
    b.SetPosition({10, 1, 0});
    b.SetEulerAngles({0, 90, 0});
    // A curve that holds the parameter at a half: the quadratic's midpoint through (0,1,0), (0,11,0), (10,1,0).
    TranslateSettings halfway{1, 0, Curve::Constant(0.5f)};
    // At one half the three points weigh 0.25, 0.5 and 0.25, so x = 0.25 * 10 = 2.5 and y = 0.25 +
    // 5.5 + 0.25 = 6. There is no wait before the checks, so the first position has to be set
    // inside the call.
    container->TranslateTo(std::vector<Node*>{&a, &b}, TransformType::Default, halfway, {});
    EXPECT_NEAR(container->Position().x, 2.5f, 0.05f);
    EXPECT_NEAR(container->Position().y, 6, 0.05f);

    // Replaces the unfinished curve move and puts the anchor back at the start.
    container->TranslateTo(Vector3{0, 1, 0}, TransformType::Default, TranslateSettings{0}, {});
    bool done = false;
    container->TranslateTo(std::vector<Node*>{&b}, TransformType::Default, TranslateSettings{0.5f},
                           [&] { done = true; });
    Wait(0.7f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(container->Position().x, 10, 1e-3f);
    // A path move also takes over the rotation of its last node, here a quarter turn.
    EXPECT_NEAR(container->DefaultTransform()->EulerAngles().y, 90, 0.1f);
}

TEST_F(ContainerMoveTest, AnArrivalMayStartTheNextMoveFromInsideTheRoutine) {
    // A hand-over flies the container to the receiver and, on arrival, on to where it is put away.
    for (const float duration : {0.0f, 0.3f}) {
        // The first round ends at z = 20, so the container is put back before the second.
        container->TranslateTo(Vector3{0, 1, 0}, TransformType::Default, TranslateSettings{0}, {});
        int arrivals = 0;
        container->TranslateTo(*target, TransformType::Default, TranslateSettings{duration}, [&] {
            ++arrivals;
            container->TranslateTo(Vector3{10, 1, 20}, TransformType::Default, TranslateSettings{0.3f},
                                   [&] { ++arrivals; });
        });
        Wait(1);
        EXPECT_EQ(arrivals, 2) << duration;
        EXPECT_NEAR(Distance(container->Position(), {10, 1, 20}), 0, 1e-4f) << duration;
    }
}

TEST_F(ContainerMoveTest, StatesShowTheirOwnObjects) {
    Node& shown = *container->GetNode().Find("shown");
    Node& both = *container->GetNode().Find("both");
    // Going from Free to Default must leave "both" on although the old state lists it too;
    // switching off the old objects after showing the new ones would hide it. Decoration has no
    // entry, so both listed objects go dark.
    const std::tuple<TablewareContainerState, bool, bool> cases[] = {
        {TablewareContainerState::Free, true, true},
        {TablewareContainerState::Default, false, true},
        {TablewareContainerState::Decoration, false, false}};
    for (const auto& [state, showsOne, showsBoth] : cases) {
        container->SetState(state);
        EXPECT_EQ(container->GetState(), state);
        EXPECT_EQ(shown.ActiveSelf(), showsOne);
        EXPECT_EQ(both.ActiveSelf(), showsBoth);
    }
    // A tray rides with the dish while attached; eaten food vanishes.
    Node& trayNode = Node::Create("tray");
    Tray& tray = trayNode.Add<Tray>();
    container->SetTray(&tray);
    container->AttachTray();
    EXPECT_EQ(trayNode.Parent(), &container->GetNode());
    container->DetachTray();
    // Detaching leaves the tray without a parent, not under the container's own parent.
    EXPECT_EQ(trayNode.Parent(), nullptr);
    Node& food = container->GetNode().AddChild("eaten");
    container->objectParentTransform = &food;
    // Eating switches off the node that holds the food, so the node still exists and can be
    // checked afterwards.
    container->Consume();
    EXPECT_FALSE(food.ActiveSelf());

    // Holding a body twice neither duplicates nor re-parents it; a destroyed one reads as empty.
    Rigidbody& body = Node::Create("food").Add<Rigidbody>();
    container->PutCookedObjectsInside({&body, &body});
    EXPECT_EQ(container->CookedObjects().size(), 1u);
    body.GetNode().Destroy();
    Step();
    // The entry of a destroyed body stays in the list, so code that walks CookedObjects has to
    // check each one for null.
    EXPECT_EQ(container->CookedObjects()[0].Get(), nullptr);
}

}  // namespace
}  // namespace julienne
