#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ReachStage.h"
#include "camera/CameraController.h"
#include "engine/math/Geometry.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/settings/GameSettings.h"
#include "input/movers/Mover.h"
#include "level/stage/LevelStage.h"
#include "playtest/Driver.h"

namespace julienne::playtest {
namespace {

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Mover* HeldKnifeMover() {
    for (Mover* mover : Node::FindAllInScene<Mover>()) {
        if (mover->Enabled()) return mover;
    }
    return nullptr;
}

/// The floor point under a screen fraction, from the top left, as the drag plane sees it.
Vector3 FloorUnder(Vector2 fraction) {
    const CameraController* rig = Node::FindInScene<CameraController>();
    const Vector2 size = Platform::Current().ScreenSize();
    const Ray ray = rig->currentCamera->ScreenPointToRay({fraction.x * size.x, (1 - fraction.y) * size.y});
    const std::optional<float> distance = Plane(Vector3::Up(), Vector3::Zero()).Raycast(ray);
    return distance ? ray.GetPoint(*distance) : Vector3::Zero();
}

class KnifeTouchPlayerTest : public testing::TestWithParam<MoverType> {};

/// A finger on the game's touch surface drags the knife over the board, through the joystick, the player controller
/// and the knife's mover: the knife goes the finger's way frame by frame, never back, and stops with it.
TEST_P(KnifeTouchPlayerTest, TheKnifeFollowsTheFingerAndStopsWithIt) {
    Driver driver({});
    // Read by the knife when it is made, with the board.
    GameSettings& settings = GameSettings::Instance();
    const MoverType saved = settings.knifeCutMoveType;
    settings.knifeCutMoveType = GetParam();
    ASSERT_TRUE(ReachStage(driver, 0, LevelStageType::CuttingBoardStage));
    Mover* mover = nullptr;
    for (int frame = 0; frame < 60 * 5 && !(mover = HeldKnifeMover()); ++frame) driver.Step();
    settings.knifeCutMoveType = saved;
    ASSERT_TRUE(mover) << "the knife is held for cutting";
    const Ref<Node> knife = &mover->SceneObject();
    // The knife first flies to the board by itself, and the camera turns on after the stage has started: a finger
    // held meanwhile drags the knife with the view.
    const Node& lens = Node::FindInScene<CameraController>()->currentCamera->GetNode();
    for (int still = 0, frame = 0; still < 10 && frame < 60 * 10; ++frame) {
        const Vector3 knifeBefore = knife->Position(), lensBefore = lens.Position();
        driver.Step();
        const bool moved =
            Distance(knifeBefore, knife->Position()) > 1e-5f || Distance(lensBefore, lens.Position()) > 1e-5f;
        still = moved ? 0 : still + 1;
    }

    const Vector2 from{0.35f, 0.55f}, to{0.65f, 0.55f};
    driver.Down(from);
    driver.Wait(0.3f);
    const Vector3 start = knife->Position();
    std::vector<Vector3> path;
    driver.afterFrame = [&] {
        if (knife) path.push_back(knife->Position());
    };
    driver.MoveTo(to, 1);
    const size_t dragFrames = path.size();
    driver.Wait(0.5f);
    driver.afterFrame = {};
    ASSERT_TRUE(knife);
    const Vector3 held = knife->Position();
    driver.Up();
    driver.Wait(0.5f);

    const Vector3 fingerTravel = FloorUnder(to) - FloorUnder(from);
    const Vector3 along = fingerTravel.Normalized();
    float backwards = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        ASSERT_TRUE(IsFinite(path[i])) << "frame " << i;
        backwards = std::max(backwards, -Dot(path[i] - path[i - 1], along));
    }
    const float travelled = Dot(held - start, along);
    EXPECT_NEAR(travelled, fingerTravel.Magnitude(), 0.1f * fingerTravel.Magnitude()) << "the finger's way";
    EXPECT_LT(std::abs(Dot(held - start, Cross(Vector3::Up(), along))), 0.05f * fingerTravel.Magnitude())
        << "and no other";
    EXPECT_LT(backwards, 0.02f * fingerTravel.Magnitude()) << "no step back: no jitter";
    EXPECT_LT(Distance(path[dragFrames + 20], held), 0.02f * fingerTravel.Magnitude())
        << "a third of a second after the finger stops, so has the knife";
    EXPECT_NEAR(Distance(knife->Position(), held), 0, 1e-3f) << "released, it stays";
}

INSTANTIATE_TEST_SUITE_P(Movers, KnifeTouchPlayerTest, testing::Values(MoverType::Default, MoverType::New),
                         [](const auto& info) { return info.param == MoverType::Default ? "Default" : "New"; });

}  // namespace
}  // namespace julienne::playtest
