/*
 * Runs the camera controller on a small rig in simulated time and checks where it is, and how
 * often it has called back, at chosen moments. Moves to a pose act on the controller's own node,
 * while presets act on the separate root node below it. Most waits follow from distance divided by
 * speed, with some slack for whole frames. Callbacks count into locals of the test, so each test
 * must outwait or stop its moves before those locals go.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CameraController.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class CameraControllerTest : public EngineTest {
protected:
    void SetUp() override {
        Node& rig = Node::Create("Rig");
        root = &rig.AddChild("Root");
        controller = &rig.Add<CameraController>([&](CameraController& camera) { camera.rootCameraTransform = root; });
        target = &Node::Create("Target");
    }

    CameraController* controller = nullptr;
    Node* root = nullptr;
    Node* target = nullptr;
    // Moves at 10 units and turns at 45 degrees a second, each with its own default curve, which
    // the timing test expects to ease in.
    CameraTranslateSettings settings{10, Curve(), 45, Curve()};
};

TEST_F(CameraControllerTest, ImmediateAndEmptyMovesCallBackInsideTheCall) {
    target->SetPose({3, 4, 5}, Quaternion::Euler(0, 90, 0));
    int calls = 0;
    controller->TranslateTo(*target, &settings, true, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(Distance(controller->GetNode().Position(), {3, 4, 5}), 0, 1e-5f);
    // The camera already stands at the target's pose, so the callback has to come inside the call
    // even though the move is not immediate.
    controller->TranslateTo(*target, &settings, false, [&] { ++calls; });
    EXPECT_EQ(calls, 2) << "no distance to go";
    // Only the rotation differs here. At 45 degrees a second the 90 degrees would take 2 seconds,
    // yet the callback is not held back for them.
    controller->TranslateTo({3, 4, 5}, Quaternion::Euler(0, 0, 0), &settings, false, [&] { ++calls; });
    EXPECT_EQ(calls, 3) << "a turn alone ends at once in the combined move";
}

// Position and rotation run on separate clocks: 5 units at 10 a second take 0.5 s, 90 degrees at
// 45 a second take 2 s. The callback follows the position, so it comes while the camera is still
// turning.
TEST_F(CameraControllerTest, MovesAreTimedBySpeedAndShapedByTheCurve) {
    target->SetPose({5, 0, 0}, Quaternion::Euler(0, 90, 0));
    bool arrived = false;
    controller->TranslateTo(*target, &settings, false, [&] { arrived = true; });
    Node& camera = controller->GetNode();
    Wait(0.05f);
    // At constant speed the camera would already be at 0.5 after 0.05 s, so a value below 0.2
    // shows that the curve is applied.
    EXPECT_LT(camera.Position().x, 0.2f) << "eases in";
    Wait(0.2f);
    EXPECT_NEAR(camera.Position().x, 2.5f, 0.15f) << "halfway at half time";
    Wait(0.25f);
    // One more frame, so that rounding in the waited time cannot leave the move just short of its
    // end.
    Step();
    EXPECT_TRUE(arrived) << "5 units at 10 a second: half a second";
    EXPECT_NEAR(camera.Position().x, 5, 1e-4f);
    const float turned = Angle(camera.Rotation(), Quaternion::Identity());
    EXPECT_GT(turned, 1);
    EXPECT_LT(turned, 60) << "90 degrees at 45 a second is still turning";
    // Brings the total to about 2.1 s, just past the 2 s that the turn needs.
    Wait(1.6f);
    EXPECT_NEAR(Angle(camera.Rotation(), target->Rotation()), 0, 0.1f);
}

TEST_F(CameraControllerTest, ASupersededMoveNeverCallsBack) {
    target->SetPose({5, 0, 0}, Quaternion::Identity());
    int first = 0, second = 0;
    controller->TranslateTo(*target, &settings, false, [&] { ++first; });
    Wait(0.2f);
    // Replaces the first move 0.2 s into its 0.5 s. The new path is at most about 7.1 units long,
    // or 0.71 s, so the wait of 1.5 s covers it.
    controller->TranslateTo({0, 0, 5}, Quaternion::Identity(), &settings, false, [&] { ++second; });
    Wait(1.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    controller->TranslateTo(*target, &settings, false, [&] { ++first; });
    controller->StopAllMoves();
    // The stopped move would have needed about 0.71 s, so a callback that had survived the stop
    // would show up within this second.
    Wait(1);
    EXPECT_EQ(first, 0) << "stopped moves stay where they are, silently";
}

TEST_F(CameraControllerTest, AnArrivalMayStartTheNextMoveOrStopAllFromInsideTheRoutine) {
    // Stages chain camera moves in their arrival callbacks, which run inside the routine that is arriving.
    Node& next = Node::Create("Next");
    next.SetPosition({0, 0, 5});
    target->SetPose({5, 0, 0}, Quaternion::Identity());
    struct Case {
        Vector3 from;  // at the target: the first arrival comes inside the starting call
        bool stops;
        int arrivals;
        Vector3 end;
    };
    const Case cases[] = {
        {{5, 0, 0}, false, 2, {0, 0, 5}}, {{0, 0, 0}, false, 2, {0, 0, 5}}, {{0, 0, 0}, true, 1, {5, 0, 0}}};
    // The first case arrives inside the starting call and then travels 7.07 units in 0.71 s. The
    // second needs 0.5 s more for its first leg, 1.21 s in all. The third stops at its first
    // arrival and must stay at the target. The wait of 2 s covers each of them.
    for (const Case& c : cases) {
        controller->GetNode().SetPose(c.from, Quaternion::Identity());
        int arrivals = 0;
        controller->TranslateTo(*target, &settings, false, [&, stops = c.stops] {
            ++arrivals;
            if (stops) {
                controller->StopAllMoves();
            } else {
                // The inner callback counts into the loop's own variable, which outlives both
                // moves because the wait below ends after them.
                controller->TranslateTo(next, &settings, false, [&] { ++arrivals; });
            }
        });
        Wait(2);
        EXPECT_EQ(arrivals, c.arrivals) << c.from.x << " " << c.stops;
        EXPECT_NEAR(Distance(controller->GetNode().Position(), c.end), 0, 1e-4f) << c.from.x << " " << c.stops;
    }
}

// Both presets lie 90 units from the origin and move at 90 units a second on a linear curve, so
// half a second brings the root to 45.
TEST_F(CameraControllerTest, PresetsMoveTheRootAndANewOneStartsFromWhereTheOldStopped) {
    Node& board = Node::Create("BoardPose", nullptr);
    board.SetPosition({0, 0, 90});
    Node& pan = Node::Create("PanPose", nullptr);
    pan.SetPosition({90, 0, 0});
    controller->presets = {{LevelStageType::CuttingBoardStage, &board, 90, Curve::Linear()},
                           {LevelStageType::FryingPanStage, &pan, 90, Curve::Linear()}};
    // Fridge has no entry in the table above, so the root must stay where it is.
    controller->SetPreset(LevelStageType::Fridge, false);
    EXPECT_EQ(root->Position(), Vector3::Zero()) << "no preset: nothing";
    controller->SetPreset(LevelStageType::CuttingBoardStage, false);
    Wait(0.5f);
    const Vector3 halfway = root->Position();
    EXPECT_NEAR(halfway.z, 45, 2);
    controller->SetPreset(LevelStageType::FryingPanStage, false);
    Step();
    EXPECT_NEAR(root->Position().z, halfway.z, 2) << "the new move starts where the old one stopped";
    // From the halfway point the second pose is about 100.6 units away, or 1.12 s.
    Wait(2);
    EXPECT_NEAR(Distance(root->Position(), {90, 0, 0}), 0, 1e-3f);
    controller->SetPreset(LevelStageType::CuttingBoardStage, true);
    EXPECT_NEAR(Distance(root->Position(), {0, 0, 90}), 0, 1e-3f);
}

TEST_F(CameraControllerTest, SpeedsOfZeroArriveAtOnceInsteadOfNaN) {
    const CameraTranslateSettings stuck{0, Curve(), 0, Curve()};
    target->SetPose({5, 0, 0}, Quaternion::Euler(0, 45, 0));
    bool arrived = false;
    controller->TranslateTo(*target, &stuck, false, [&] { arrived = true; });
    EXPECT_TRUE(arrived);
    const Vector3 at = controller->GetNode().Position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_NEAR(at.x, 5, 1e-4f);
    // A frame of zero length is the hardest case for a progress worked out as elapsed time over
    // duration: it would be 0 / 0, which is NaN.
    engine->Step(0);
    EXPECT_TRUE(std::isfinite(controller->GetNode().Rotation().w));
}

}  // namespace
}  // namespace julienne
