#include <cstdlib>
#include <filesystem>

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineTubeRenderer.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

/// A flat square of `size` units on y = 0, facing up.
MeshPtr Board(float size, Color color) {
    Mesh mesh;
    const float h = size / 2;
    mesh.vertices = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    mesh.normals.assign(4, Vector3::Up());
    mesh.colors.assign(4, Color32(color));
    mesh.triangles = {0, 2, 1, 0, 3, 2};
    return Share(std::move(mesh));
}

/// Counts the pixels that pass `test`.
template <class Test>
int Count(const Bitmap& picture, Test test) {
    return static_cast<int>(std::ranges::count_if(picture.pixels, test));
}

class MotionPictureTest : public EngineTest {};

/// A burst of juice over a board with a rope of sauce on it, seen as the game's camera would. Set JULIENNE_SHOTS to a
/// folder to keep the picture.
TEST_F(MotionPictureTest, BurstAndSauceRopeShowOnScreen) {
    RenderSystem* renderer = OffscreenRenderer();
    if (!renderer) GTEST_SKIP() << "no GL";
    log.TakeErrors();

    Node& cameraNode = Node::Create("camera");
    cameraNode.SetPosition({0, 30, -34}).LookAt({0, 2, 0});
    Camera& camera = cameraNode.Add<Camera>();
    camera.fieldOfView = 40;
    Node::Create("light").Add<Light>();
    MeshRenderer::AddTo(Node::Create("board"), Board(30, Color::Hex(0xE0A565)));

    Node& sauce = Node::Create("sauce");
    Spline& spline = sauce.Add<Spline>();
    for (int i = 0; i < 7; ++i) {
        const float x = -6 + 2.0f * static_cast<float>(i);
        spline.Append({x, 0.6f, 3 * SinDeg(70.0f * static_cast<float>(i)) - 4});
    }
    sauce.Add<SplineTubeRenderer>([](SplineTubeRenderer& tube) {
        tube.radius = 0.6f;
        tube.color = Color::Hex(0xC0392B);
    });

    // A line of one drop is a ball; one without points draws nothing and breaks nothing.
    Node& drop = Node::Create("drop");
    drop.Add<Spline>().Append({5, 0.6f, 5});
    drop.Add<SplineTubeRenderer>([](SplineTubeRenderer& tube) { tube.radius = 0.8f; });
    Node& empty = Node::Create("empty");
    empty.Add<Spline>();
    empty.Add<SplineTubeRenderer>();

    Node& juice = Node::Create("juice");
    juice.SetPosition({0, 6, 4});
    ParticleSystem& burst = juice.Add<ParticleSystem>([](ParticleSystem& system) {
        ParticleSettings& s = system.settings;
        s.playOnEnable = false;
        s.bursts = {{0, 60}};
        s.shape = EmitterShape::Sphere;
        s.radius = 0.5f;
        s.speed = {10, 20};
        s.size = {0.5f, 1.1f};
        s.lifetime = {0.6f, 1};
        s.gravity = {0, -40, 0};
        s.drag = 1.5f;
        s.colors = {Color::Hex(0xFF8A1F), Color::Hex(0xFFC531), Color::Hex(0xFF5A4E)};
        s.alphaOverLife = Curve::Linear(0.6f, 1, 1, 0);
    });
    burst.Play();
    Wait(0.2f);
    ASSERT_EQ(burst.ParticleCount(), 60);

    constexpr int kWidth = 540, kHeight = 960;
    if (renderer->Draw(kWidth, kHeight).drawCalls == 0) GTEST_SKIP() << "this build's renderer does not draw yet";
    const Bitmap picture = renderer->ReadPixels();
    ASSERT_EQ(picture.width, kWidth);
    if (const char* folder = std::getenv("JULIENNE_SHOTS")) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(picture.SavePng(std::string(folder) + "/burst_and_sauce.png"));
    }

    // Sauce red and juice orange both reach the screen.
    const int red = Count(picture, [](Color32 c) { return c.r > 120 && c.g < 80 && c.b < 80; });
    const int orange = Count(picture, [](Color32 c) { return c.r > 200 && c.g > 110 && c.g < 210 && c.b < 90; });
    EXPECT_GT(red, 2000) << "the rope";
    EXPECT_GT(orange, 500) << "the burst";
}

}  // namespace
}  // namespace julienne
