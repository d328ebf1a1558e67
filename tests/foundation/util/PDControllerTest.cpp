/*
 * Drives a small simulated body with the PD controller helpers and checks the forces and torques
 * they add. The helpers accumulate into PointBody, and Step turns the sums into motion and clears
 * them. Tests that look at a single push read the sums directly and never call Step.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "foundation/util/CommonUtility.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

/// A free body with a unit inertia that integrates what it is given once a step.
struct PointBody {
    // PointBody has no base class and is local to these tests, so the CommonUtility functions must
    // take it as a template argument and find these members by name.
    Node& GetNode() const { return *node; }
    Vector3 Velocity() const { return velocity; }
    Vector3 AngularVelocity() const { return angularVelocity; }
    float Mass() const { return mass; }
    Vector3 InertiaTensor() const { return inertia; }
    Quaternion InertiaTensorRotation() const { return Quaternion::Identity(); }
    void AddForce(Vector3 f) { force += f; }
    void AddTorque(Vector3 t) { torque += t; }
    void AddForceAtPosition(Vector3 f, Vector3 at) {
        force += f;
        // A force off the centre also turns the body: an arm of (1, 0, 0) and a force of (0, 0, 1)
        // give a torque of (0, -1, 0).
        torque += Cross(at - node->Position(), f);
    }
    void Step() {
        const float dt = Time::kFixedStep;
        // Velocity is updated before position, so a force already moves the body in the step that
        // receives it.
        velocity += force / mass * dt;
        node->SetPosition(node->Position() + velocity * dt);
        // Dividing by x alone is right only while the three inertia components are equal.
        angularVelocity += torque / inertia.x * dt;
        const float speed = angularVelocity.Magnitude();
        // A body that isn't turning has no axis to rotate about.
        if (speed > 0)
            node->SetRotation(Quaternion::AngleAxis(speed * dt * kRadToDeg, angularVelocity) * node->Rotation());
        // Without this reset, old pushes would act again in the next step.
        force = torque = {};
    }

    Node* node = nullptr;
    Vector3 velocity, angularVelocity, force, torque;
    float mass = 2;
    Vector3 inertia{1, 1, 1};
};

using CU = CommonUtility;
using PDControllerTest = EngineTest;

TEST_F(PDControllerTest, AtTheTargetNothingIsAdded) {
    PointBody body{&Node::Create("body")};
    body.node->SetPosition({1, 2, 3});
    // The body already moves at the target velocity, so neither position nor velocity leaves an
    // error to correct.
    body.velocity = {0, 1, 0};
    CU::MovePDControllerBody({1, 2, 3}, {0, 1, 0}, 5, 1, body);
    CU::RotatePDControllerBody(Quaternion::Identity(), 5, 1, body);
    EXPECT_EQ(body.force, Vector3::Zero());
    EXPECT_EQ(body.torque, Vector3::Zero());
}

TEST_F(PDControllerTest, TheDrivesReachTheirTargets) {
    PointBody body{&Node::Create("body")};
    const Quaternion target = Quaternion::Euler(0, 60, 0);
    for (int step = 0; step < 300; ++step) {
        CU::MovePDControllerBody({10, 0, 0}, {}, 2, 1, body);
        CU::RotatePDControllerBody(target, 2, 1, body);
        body.Step();
    }
    EXPECT_NEAR(Distance(body.node->Position(), {10, 0, 0}), 0, 0.05f);
    EXPECT_LT(Angle(body.node->Rotation(), target), 1);
}

TEST_F(PDControllerTest, AnErrorPastHalfATurnTurnsTheLongWay) {
    PointBody body{&Node::Create("body")};
    // 10 degrees the short way is 350 degrees the way the error reports it when its scalar part is negative.
    const Quaternion shortWay = Quaternion::AngleAxis(10, Vector3::Up());
    const Quaternion negated{-shortWay.x, -shortWay.y, -shortWay.z, -shortWay.w};
    CU::RotatePDControllerBody(shortWay, 1, 0, body);
    const Vector3 near = body.torque;
    // AddTorque sums, so the first result must be cleared before the second is measured.
    body.torque = {};
    CU::RotatePDControllerBody(negated, 1, 0, body);
    // A quaternion and its negation are the same orientation, yet the two torques must point in
    // opposite directions.
    EXPECT_LT(Dot(near, body.torque), 0);
}

TEST_F(PDControllerTest, ATorqueAtAPositionAddsNoNetForce) {
    PointBody body{&Node::Create("body")};
    CU::AddTorqueAtPosition(body, {0, 3, 0}, body.node->Position());
    EXPECT_EQ(body.force, Vector3::Zero());
    EXPECT_EQ(body.torque, Vector3(0, 3, 0));
    body.force = body.torque = {};
    CU::AddTorqueAtPosition(body, {1, 0, 2}, body.node->Position());
    EXPECT_EQ(body.torque, Vector3(1, 0, 2));
}

}  // namespace
}  // namespace julienne
