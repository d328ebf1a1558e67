/*
 * Checks when triggers and collisions report enter, stay and exit, by stepping the physics and
 * counting the text lines that listeners write into the shared list `lines`. A test puts its
 * pieces in place, attaches listeners with Listen, clears `lines` so that earlier events don't
 * count, then steps and compares. Where the text is not enough, the listener's ContactLog gives
 * the collision records themselves or a hook that runs inside the event.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/scene/Copy.h"

namespace julienne {
namespace {

class TriggerTest : public PhysicsTest {};

TEST_F(TriggerTest, SwitchedOnItFindsSleepersWithinTwoStepsAndSwitchedOffItReportsNoExit) {
    Floor();
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 3; ++i) balls.push_back(Ball("Ball" + std::to_string(i), {i * 2.0f, 0.5f, 0}).Get<Rigidbody>());
    Ball("Outside", {20, 0.5f, 0});
    // The balls have to be asleep before the trigger goes on, or the test would show nothing about
    // sleepers.
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::all_of(balls, &Rigidbody::IsSleeping); }, 10));

    // The box reaches from x = -2 to 6, so the balls at 0, 2 and 4 are inside and the one at 20 is
    // not.
    Node& trigger = TriggerBox("Trigger", {2, 1, 0}, {8, 2, 2});
    auto& collider = *trigger.Get<BoxCollider>();
    collider.SetEnabled(false);
    Listen(trigger);
    Steps(3);
    EXPECT_TRUE(lines.empty());

    collider.SetEnabled(true);
    Steps(2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Count("trigger-enter Ball" + std::to_string(i)), 1) << i;
    EXPECT_EQ(Count("trigger-enter Outside"), 0);
    EXPECT_TRUE(std::ranges::all_of(balls, &Rigidbody::IsSleeping)) << "a trigger wakes nothing";
    lines.clear();
    Steps(1);
    EXPECT_EQ(Count("trigger-stay Ball0"), 1);

    // Off, by the collider or by the node: no exits, and the next switch on reports them all again.
    for (const bool byNode : {false, true}) {
        if (byNode) {
            trigger.SetActive(false);
        } else {
            collider.SetEnabled(false);
        }
        lines.clear();
        Steps(3);
        EXPECT_TRUE(lines.empty()) << byNode;
        if (byNode) {
            trigger.SetActive(true);
        } else {
            collider.SetEnabled(true);
        }
        Steps(2);
        EXPECT_EQ(Count("trigger-enter Ball2"), 1) << byNode;
    }

    // A piece whose own collider goes off leaves silently too.
    lines.clear();
    // Here the trigger stays on and the ball's collider goes away; that is no exit either.
    balls[0]->GetNode().Get<SphereCollider>()->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(Count("trigger-exit Ball0"), 0);
}

TEST_F(TriggerTest, AKinematicPieceTeleportedOutExitsAndHandlersMayChangeAnything) {
    Floor();
    Node& trigger = TriggerBox("Trigger", {0, 1, 0}, {4, 2, 4});
    ContactLog& log = Listen(trigger);
    Node& ball = Ball("Ball", {0, 0.5f, 0});
    Node& carrier = Node::Create("Carrier").SetLocalPosition({30, 5, 0});
    Node& other = Ball("Other", {1.5f, 0.5f, 0});
    // Inside its own hook the trigger turns off, and the other piece is made kinematic and re-parented.
    log.onTriggerEnter = [&](Collider& entered) {
        // Ball enters too but is left alone, so it can serve for the exit check below.
        if (entered.GetNode().Name() != "Other") return;
        Rigidbody& body = *entered.AttachedRigidbody();
        body.SetKinematic(true);
        entered.GetNode().SetParent(&carrier);
    };
    Steps(2);
    EXPECT_EQ(Count("trigger-enter Ball"), 1);
    EXPECT_EQ(Count("trigger-enter Other"), 1);
    EXPECT_EQ(other.Position(), Vector3(1.5f, 0.5f, 0)) << "re-parenting keeps the pose";

    lines.clear();
    Rigidbody& body = *ball.Get<Rigidbody>();
    // Becoming kinematic in place must not look like leaving and entering again.
    body.SetKinematic(true);
    Steps(2);
    EXPECT_EQ(Count("trigger-exit Ball"), 0) << "still inside";
    ball.SetPosition({10, 0.5f, 0});
    // Other became kinematic and changed its parent inside the handler, yet the trigger still has
    // to know it as a piece that was inside.
    other.SetPosition({30, 5, 0});
    Steps(2);
    EXPECT_EQ(Count("trigger-exit Ball"), 1);
    EXPECT_EQ(Count("trigger-exit Other"), 1);
}

// A piece that appears inside a trigger which is already on is told on the next step, however it appears, and
// whether the trigger stands alone or rides on a kinematic body.
TEST_F(TriggerTest, APieceThatAppearsInsideAnActiveTriggerEntersOnTheNextStep) {
    struct Case {
        const char* name;
        /// Makes the piece "Piece" inside the trigger at `at`; `before` runs a step earlier.
        std::function<void(Vector3 at, Node*&piece)> before, appear;
    };
    // Either the trigger listens or the piece, on the body's node while its collider sits on a child.
    bool pieceListens = false;
    // Captures pieceListens by reference, so the one table of cases below builds whichever kind of
    // piece the current variant asks for.
    const auto ball = [&](Vector3 at) -> Node& {
        if (!pieceListens) return Ball("Piece", at);
        Node& piece = Node::Create("Piece");
        piece.SetPosition(at);
        piece.Add<Rigidbody>();
        piece.AddChild("Collider").Add<SphereCollider>();
        Listen(piece);
        return piece;
    };
    const std::vector<Case> cases = {
        {"created", nullptr, [&](Vector3 at, Node*&) { ball(at); }},
        {"created kinematic", nullptr, [&](Vector3 at, Node*&) { ball(at).Get<Rigidbody>()->SetKinematic(true); }},
        {"created without gravity", nullptr,
         [&](Vector3 at, Node*&) { ball(at).Get<Rigidbody>()->SetUseGravity(false); }},
        {"created and grown", nullptr, [&](Vector3 at, Node*&) { ball(at).SetLocalScale(1.2f); }},
        {"created far and put inside", nullptr,
         [&](Vector3 at, Node*&) { ball(at + Vector3(50, 0, 0)).SetPosition(at); }},
        {"copied from a piece outside", [&](Vector3 at, Node*& piece) { piece = &ball(at + Vector3(50, 0, 0)); },
         [&](Vector3 at, Node*& piece) {
             Node& copy = Copy(*piece, nullptr);
             copy.SetName("Piece");
             // Lines are counted by name, so the original gives its name up to the copy and can't
             // be mistaken for it.
             piece->SetName("Original");
             copy.SetPosition(at);
         }},
        {"collider enabled",
         [&](Vector3 at, Node*& piece) {
             piece = &ball(at);
             // The collider sits on the piece itself or on its child, depending on pieceListens;
             // searching the children finds it in both.
             piece->GetInChildren<SphereCollider>(true)->SetEnabled(false);
         },
         [&](Vector3, Node*& piece) { piece->GetInChildren<SphereCollider>(true)->SetEnabled(true); }},
        {"node activated",
         [&](Vector3 at, Node*& piece) {
             piece = &ball(at);
             piece->SetActive(false);
         },
         [&](Vector3, Node*& piece) { piece->SetActive(true); }},
    };
    // Each case far from the last, which is gone by then.
    float x = 0;
    // Even variants have the trigger alone, odd ones on a kinematic body. 0 and 1 are plain, in 2
    // and 3 the piece listens, and in 4 and 5 the trigger is scaled through a parent.
    for (const int variant : {0, 1, 2, 3, 4, 5}) {
        const bool onBody = variant % 2 == 1;
        pieceListens = variant == 2 || variant == 3;
        const bool grown = variant >= 4;
        // A line names the other party, so a listening piece reports the trigger.
        const std::string entered = pieceListens ? "trigger-enter Trigger" : "trigger-enter Piece";
        const std::string stayed = pieceListens ? "trigger-stay Trigger" : "trigger-stay Piece";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (onBody ? ", trigger on a body" : ", trigger alone") +
                         (pieceListens ? ", the piece listens" : ", the trigger listens") + (grown ? ", grown" : ""));
            // The spacing of 200 is well beyond the 50 units at which some cases first put their
            // piece, so those don't end up near another case's trigger.
            x += 200;
            const Vector3 at{x, 2, 0};
            Node& trigger = TriggerBox("Trigger", at, {6, 4, 6});
            if (onBody) trigger.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
            if (!pieceListens) Listen(trigger);
            if (grown) {
                Node& holder = Node::Create("Holder");
                // The holder stands at the trigger's centre before it is scaled, so the box grows
                // in place, from 6 x 4 x 6 to 10.8 x 7.2 x 10.8.
                holder.SetPosition(at);
                trigger.SetParent(&holder);
                holder.SetLocalScale(1.8f);
            }
            Steps(3);
            lines.clear();
            Node* piece = nullptr;
            if (c.before) c.before(at, piece);
            // A step passes between preparing and appearing, so a piece that is outside, disabled
            // or inactive has been simulated that way and must not have entered.
            Steps(1);
            EXPECT_EQ(Count(entered), 0);
            c.appear(at, piece);
            Steps(1);
            EXPECT_EQ(Count(entered), 1);
            Steps(2);
            EXPECT_EQ(Count(entered), 1) << "once";
            // The step that reports the enter reports no stay; the two steps after it give one
            // each.
            EXPECT_EQ(Count(stayed), 2);
            trigger.Destroy();
            for (Rigidbody* left : Node::FindAllInScene<Rigidbody>()) left->GetNode().Destroy();
            Steps(1);
        }
    }
}

TEST_F(TriggerTest, CollisionsReportContactsImpulseAndRelativeVelocityInAStableOrder) {
    Node& floor = Floor();
    ContactLog& floorLog = Listen(floor);
    std::vector<Node*> balls;
    // All three start at the same height, so they land together and the order of the reports can't
    // come from the time of landing.
    for (int i = 0; i < 3; ++i) balls.push_back(&Ball("Ball" + std::to_string(i), {i * 3.0f, 3 + i * 0.0f, 0}));
    ContactLog& ballLog = Listen(*balls[1]);
    ASSERT_TRUE(WaitUntil([&] { return !ballLog.collisions.empty(); }, 3));

    const Collision& hit = ballLog.collisions.front();
    EXPECT_EQ(hit.collider.Get(), floor.Get<BoxCollider>());
    // The floor has a collider but no body, so the body of the other side is null.
    EXPECT_EQ(hit.rigidbody.Get(), nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_GT(hit.contacts[0].normal.y, 0.99f) << "away from the floor";
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.1f);
    EXPECT_GT(hit.impulse.y, 0);
    EXPECT_GT(hit.relativeVelocity.y, 5) << "the floor comes up at the falling ball";
    // The floor sees the same contact from its side, and the three landings in the order the balls were made.
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("enter"); }), 4);
    std::vector<std::string> floorEnters;
    for (const Collision& collision : floorLog.collisions) floorEnters.push_back(collision.collider->GetNode().Name());
    EXPECT_EQ(floorEnters, (std::vector<std::string>{"Ball0", "Ball1", "Ball2"}));
    EXPECT_LT(floorLog.collisions[1].contacts[0].normal.y, -0.99f);

    lines.clear();
    Steps(2);
    // Only Ball1's listener names the floor; the floor's own lines name the balls.
    EXPECT_EQ(Count("stay Floor"), 2);
    balls[1]->Get<Rigidbody>()->SetVelocity({0, 30, 0});
    Steps(3);
    EXPECT_EQ(Count("exit Floor"), 1);
    // The last record is the exit, which carries no contacts, so a handler must not read
    // contacts[0] there.
    EXPECT_TRUE(ballLog.collisions.back().contacts.empty());
}

}  // namespace
}  // namespace julienne
