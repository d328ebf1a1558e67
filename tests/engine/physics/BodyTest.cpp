#include <cmath>

#include "engine/physics/PhysicsFixture.h"
#include "support/PanAndBowlScene.h"

namespace julienne {
namespace {

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, MovingParentsCarryDynamicChildrenAndReParentingKeepsPoseAndVelocity) {
    // A plain node moved and turned by its transform carries a floating body; the carrying adds nothing to the body's
    // own velocity.
    Node& hand = Node::Create("Hand");
    Node& dish = Ball("Dish", {0, 5, 0}, &hand);
    Rigidbody& dishBody = *dish.Get<Rigidbody>();
    dishBody.SetUseGravity(false);
    for (int frame = 1; frame <= 60; ++frame) {
        hand.SetLocalPosition({frame * 0.5f, 0, 0}).SetLocalEulerAngles({0, frame * 1.0f, 0});
        Step();
    }
    Steps(1);
    const Vector3 local = hand.InverseTransformPoint(dish.Position());
    EXPECT_LT(Distance(local, {0, 5, 0}), 0.01f);
    EXPECT_LT(dishBody.Velocity().Magnitude(), 1e-3f);

    // A piece resting in a tray that is its parent rides a fast, turning move: the tray's walls carry it once, not
    // twice by pushing as well.
    Floor();
    Node& tray = Node::Create("Tray").SetLocalPosition({0, 8, 20});
    tray.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
    for (const WallLayout& wall : LayTray({}, {8, 0, 8}, 2, 1)) {
        Node::Create("Wall", &tray).SetLocalPosition(wall.position).Add<BoxCollider>([&](BoxCollider& box) {
            box.SetSize(wall.size);
        });
    }
    Node& piece = Ball("Piece", tray.TransformPoint({0, 0.5f, 0}), &tray);
    Steps(50);
    const Vector3 rest = piece.LocalPosition();
    for (int frame = 1; frame <= 90; ++frame) {
        const float swing = std::sin(frame * 0.1f);
        tray.SetLocalPosition({swing * 12, 8 + swing * 6, 20}).SetLocalEulerAngles({0, frame * 2.0f, 0});
        Step();
        ASSERT_LT(Distance(piece.LocalPosition(), rest), 0.25f) << "frame " << frame;
    }

    // Re-parented in flight, keeping its world pose: the fall goes on as if nothing happened.
    Node& falling = Ball("Falling", {50, 30, 0});
    Steps(10);
    const Vector3 velocity = falling.Get<Rigidbody>()->Velocity();
    const Vector3 position = falling.Position();
    Node& holder = Node::Create("Holder").SetLocalPosition({3, 4, 5}).SetLocalEulerAngles({0, 40, 0});
    falling.SetParent(&holder);
    EXPECT_EQ(falling.Position(), position);
    Steps(1);
    EXPECT_LT(Distance(falling.Get<Rigidbody>()->Velocity(), velocity + Physics::Gravity() * Time::kFixedStep), 1e-3f);
    EXPECT_LT(Distance(falling.Position(), position + velocity * Time::kFixedStep), 0.05f);
}

// As a pan is built: its food hangs under its root, beside the swaying part that holds the kinematic walls, far
// from the origin. The sway, reads of the food between steps and a fast carry must leave the food lying in it.
TEST_F(BodyTest, FoodLyingInASwayingTrayFarOutRidesItsMovesEvenWhenReadBetweenSteps) {
    Floor();
    const Vector3 home{-76, 0.5f, 0};
    Node& root = Node::Create("Pan").SetLocalPosition(home);
    Node& sway = Node::Create("Sway", &root);
    Node& tilt = Node::Create("Tilt", &sway);
    tilt.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
    for (const WallLayout& wall : LayTray({}, {8, 0, 8}, 3, 1)) {
        Node::Create("Wall", &tilt).SetLocalPosition(wall.position).Add<BoxCollider>([&](BoxCollider& box) {
            box.SetSize(wall.size);
        });
    }
    Node& food = Node::Create("Food", &root);
    std::vector<Rigidbody*> pieces;
    for (int i = 0; i < 4; ++i) {
        Node& piece = Node::Create("Piece", &food);
        piece.SetPosition(root.TransformPoint({-2.0f + 1.5f * i, 0.6f, (i % 2) * 1.5f}));
        piece.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({1.2f, 1.2f, 1.2f}); });
        pieces.push_back(&piece.Add<Rigidbody>());
    }
    Steps(50);
    const auto lowest = [&] {
        float low = 99;
        for (Rigidbody* piece : pieces) low = std::min(low, tilt.InverseTransformPoint(piece->WorldCenterOfMass()).y);
        return low;
    };
    ASSERT_GT(lowest(), 0.5f);
    float fastest = 0;
    for (int frame = 1; frame <= 240; ++frame) {
        // A slow small circle, by frame; after two seconds a quick carry up and along as well.
        const float amount = std::min(frame / 60.0f, 1.0f) * 2;
        sway.SetLocalEulerAngles({amount * std::sin(frame * 0.08f), 0, amount * std::cos(frame * 0.08f)});
        const float carry = std::clamp((frame - 120) / 60.0f, 0.0f, 1.0f);
        root.SetLocalPosition(home + Vector3{40, 8, 0} * (carry * carry * (3 - 2 * carry)));
        // Read after the move and before the step, as a game's per-frame code does.
        for (Rigidbody* piece : pieces) {
            if (frame > 120) fastest = std::max(fastest, piece->Velocity().Magnitude());
        }
        Step();
        ASSERT_GT(lowest(), 0.4f) << "sunk into the floor at frame " << frame;
    }
    EXPECT_LT(fastest, 4.0f) << "struck by its own tray";
}

TEST_F(BodyTest, APieceDrivenIntoAFloorIsPushedBackOutWithinAFewSteps) {
    // As a piece at the bottom of a landing pile is: the deeper it stays, the further the next blow drives it, and
    // past the middle of a slab it is pushed out underneath.
    Floor();
    for (const float depth : {0.3f, 0.6f, 1.2f}) {
        Node& ball = Ball("Ball", {0, 0.5f - depth, 0});
        Steps(5);
        EXPECT_GT(ball.Position().y, 0.42f) << depth;
        ball.Destroy();
        Step();
    }
}

TEST_F(BodyTest, FastPiecesDoNotPassThroughThinWalls) {
    Node& wall = Node::Create("Wall").SetLocalPosition({10, 0, 0});
    wall.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({0.5f, 20, 20}); });
    // Up to 12 units a step, against a wall a twentieth of that.
    for (const float speed : {100.0f, 300.0f, 600.0f}) {
        Node& ball = Ball("Ball", {0, 0, 0});
        Rigidbody& body = *ball.Get<Rigidbody>();
        body.SetUseGravity(false);
        body.SetVelocity({speed, 0, 0});
        Steps(20);
        EXPECT_LT(ball.Position().x, 10) << speed;
        ball.Destroy();
        Step();
    }
}

TEST_F(BodyTest, DragIsARatePerSecondOfAnySize) {
    for (const float drag : {0.0f, 0.5f, 5.0f, 50.0f}) {
        Node& ball = Ball("Ball", {drag * 10, 50, 0});
        Rigidbody& body = *ball.Get<Rigidbody>();
        body.SetUseGravity(false);
        body.SetDrag(drag);
        body.SetAngularDrag(drag);
        body.SetVelocity({10, 0, 0});
        body.SetAngularVelocity({0, 10, 0});
        Steps(50);
        const float expected = 10 / std::pow(1 + drag * Time::kFixedStep, 50.0f);
        EXPECT_NEAR(body.Velocity().x, expected, expected * 0.01f) << drag;
        EXPECT_GT(body.Velocity().x, 0) << drag;
        EXPECT_NEAR(body.AngularVelocity().y, expected, expected * 0.01f) << drag;
        ball.Destroy();
    }
}

TEST_F(BodyTest, ForcesGatherUntilTheNextStepAndImpulsesActAtOnce) {
    Node& ball = Ball("Ball", {0, 50, 0});
    Rigidbody& body = *ball.Get<Rigidbody>();
    body.SetUseGravity(false);
    body.SetMass(2);
    Steps(1);
    // Three rendered frames' worth of force, added between two steps.
    for (int i = 0; i < 3; ++i) body.AddForce({4, 0, 0});
    body.AddForce({0, 5, 0}, ForceMode::Acceleration);
    EXPECT_EQ(body.Velocity(), Vector3());
    Steps(1);
    EXPECT_LT(Distance(body.Velocity(), {12 / 2.0f * Time::kFixedStep, 5 * Time::kFixedStep, 0}), 1e-5f);
    const Vector3 before = body.Velocity();
    Steps(2);
    EXPECT_EQ(body.Velocity(), before) << "a force lasts one step";
    body.AddForce({0, 0, 6}, ForceMode::Impulse);
    body.AddForce({0, 0, 1}, ForceMode::VelocityChange);
    EXPECT_NEAR(body.Velocity().z, 4, 1e-5f);
    // Off the centre of mass an impulse also turns the body; at it, it does not.
    body.AddForceAtPosition({0, 0, 2}, body.WorldCenterOfMass(), ForceMode::Impulse);
    EXPECT_LT(body.AngularVelocity().Magnitude(), 1e-5f);
    body.AddForceAtPosition({0, 0, 2}, body.WorldCenterOfMass() + Vector3{1, 0, 0}, ForceMode::Impulse);
    EXPECT_GT(body.AngularVelocity().Magnitude(), 0.1f);
    EXPECT_LT(Distance(body.GetPointVelocity(body.WorldCenterOfMass()), body.Velocity()), 1e-5f);
}

TEST_F(BodyTest, ScaleMayChangeEveryFrameDownToZero) {
    Floor();
    Node& ball = Ball("Ball", {0, 0.5f, 0});
    Node& trigger = TriggerBox("Trigger", {0, 0.5f, 0}, {3, 1, 3});
    Listen(trigger);
    Steps(10);
    EXPECT_EQ(Count("trigger-enter Ball"), 1);
    // The trigger shrinks to nothing and comes back: its occupant leaves and returns.
    for (int frame = 0; frame <= 40; ++frame) {
        trigger.SetLocalScale(std::max(0.0f, 1 - frame / 20.0f));
        Step();
    }
    EXPECT_EQ(Count("trigger-exit Ball"), 1);
    trigger.SetLocalScale(1);
    Steps(2);
    EXPECT_EQ(Count("trigger-enter Ball"), 2);

    // The body itself shrinks while it rests: it stays on the floor, and at nothing it keeps finite numbers.
    Rigidbody& body = *ball.Get<Rigidbody>();
    for (int frame = 0; frame <= 60; ++frame) {
        const float scale = std::max(0.0f, 1 - frame / 50.0f);
        ball.SetLocalScale(scale);
        Step();
        ASSERT_TRUE(ball.Position().IsFinite() && body.CenterOfMass().IsFinite() && body.Velocity().IsFinite());
        if (scale > 0.2f) {
            EXPECT_NEAR(ball.Position().y, 0.5f * scale, 0.1f) << frame;
        }
    }
    ball.SetLocalScale(1).SetPosition({0, 3, 0});
    Steps(100);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.1f) << "whole again, it lands on the floor";
}

}  // namespace
}  // namespace julienne

namespace julienne {
namespace {

TEST_F(BodyTest, ASpinLimitHoldsAgainstAStrongTwistAndThereIsNoneUnlessSet) {
    for (const float limit : {5.0f, std::numeric_limits<float>::infinity()}) {
        Node& ball = Ball("Ball", {0, 10, 0});
        Rigidbody& body = *ball.Get<Rigidbody>();
        body.SetUseGravity(false);
        body.SetAngularDrag(0);
        if (std::isfinite(limit)) body.SetMaxAngularVelocity(limit);
        body.AddTorque({0, 0, 40}, ForceMode::VelocityChange);
        Steps(2);
        if (std::isfinite(limit)) {
            EXPECT_NEAR(body.AngularVelocity().Magnitude(), limit, 1e-3f);
        } else {
            EXPECT_GT(body.AngularVelocity().Magnitude(), 30.0f);
        }
        ball.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace julienne
