/*
 * Plays one blend from whole pieces to a poured glass and saves seven PNG pictures along the way.
 * Without the environment variable the test skips before it builds anything. Fill levels and the
 * start of the pour set the main moments, with short waits between. The first four pictures use
 * the fixture camera's pose, the last three a fixed offset from the glass.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cstdlib>

#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "stations/blender/BlenderFixture.h"

namespace julienne {
namespace {

/// Pictures of a blend, saved to $JULIENNE_SHOTS when it is set.
class BlenderPictures : public BlenderTestBase {
protected:
    // Needs `view` and `folder` to be set, so it may be called only after the skip check and the
    // camera's creation. A failed ASSERT leaves this helper, not the test, which goes on to the
    // next picture.
    void Shoot(const std::string& name, Vector3 position, Quaternion rotation) {
        view->GetNode().SetPosition(position).SetRotation(rotation);
        RenderSystem* renderer = OffscreenRenderer();
        ASSERT_TRUE(renderer);
        renderer->Draw(540, 960);
        const std::string path = fmt::format("{}/{}.png", folder, name);
        EXPECT_TRUE(renderer->ReadPixels().SavePng(path)) << path;
    }
    void Shoot(const std::string& name) { Shoot(name, camera.position, camera.rotation); }

    const char* folder = std::getenv("JULIENNE_SHOTS");
    Camera* view = nullptr;
};

TEST_F(BlenderPictures, SavedWhenAsked) {
    if (!folder) GTEST_SKIP() << "set JULIENNE_SHOTS to a folder";
    view = &Node::Create("Camera").Add<Camera>([](Camera& c) { c.fieldOfView = 50; });
    Node::Create("Light").SetLocalRotation(Quaternion::Euler(50, -30, 0)).Add<Light>();
    Level& built = Build(RecipeStage(Preset(4)), "TestGlassStage", 8);
    built.StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return blender->CurrentState().Value() == LevelBehaviourState::Started; }, 3));
    Wait(0.4f);
    Shoot("1_pieces_in_the_jug");
    Press();
    ASSERT_TRUE(WaitUntil([&] { return JugLiquid().FillAmount() >= 0.8f; }, 6));
    Shoot("2_swirl_and_shrink");
    ASSERT_TRUE(WaitUntil([&] { return JugLiquid().FillAmount() >= 3.5f; }, 6));
    Shoot("2_mid_blend");
    ASSERT_TRUE(WaitUntil([&] { return JugLiquid().FillAmount() >= 5.9f; }, 6));
    Release();
    Wait(0.4f);
    Shoot("3_blended");
    ASSERT_TRUE(WaitUntil([&] { return JugLiquid().UnloadingStarted(); }, 12));
    Wait(0.5f);
    // Read once, so that the three pouring pictures share one viewpoint and can be compared.
    const Vector3 glass = receiver->tablewareContainer->GetNode().Position();
    const Quaternion look = Quaternion::Euler(20, 0, 0);
    Shoot("4_pouring", glass + Vector3{-5, 17, -44}, look);
    Wait(0.4f);
    Shoot("5_pouring_later", glass + Vector3{-5, 17, -44}, look);
    Wait(3);
    Shoot("6_poured", glass + Vector3{-5, 17, -44}, look);
    EXPECT_EQ(LostPieces(), 0);
}

}  // namespace
}  // namespace julienne
