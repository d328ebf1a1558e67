#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/RenderScene.h"

namespace julienne {
namespace {

using namespace render_scene;

class DrawTest : public EngineTest {
protected:
    void SetUp() override {
        platform.screenSize = {kWidth, kHeight};
        renderer = OffscreenRenderer();
        ASSERT_NE(renderer, nullptr);
    }

    Bitmap Frame() {
        renderer->Draw(static_cast<int>(kWidth), static_cast<int>(kHeight));
        return renderer->ReadPixels();
    }

    /// The colour at a world point as the main camera shows it.
    static Color At(const Bitmap& picture, const Camera& camera, Vector3 world) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        return picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y)).ToColor();
    }

    /// Saves the picture where a person can look at it, when RENDER_SHOTS names a folder.
    static void Keep(const Bitmap& picture, const std::string& name) {
        if (const char* folder = std::getenv("RENDER_SHOTS")) picture.SavePng(fmt::format("{}/{}.png", folder, name));
    }

    static constexpr float kWidth = 270, kHeight = 480;
    RenderSystem* renderer = nullptr;
};

float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }

TEST_F(DrawTest, AnObjectCastsASoftLilacShadowOnTheFloor) {
    const Scene scene = Kitchen();
    AddModel("Ball", Sphere(3, Color::Hex(0xFF5A4E)), {0, 3, 0});
    const Bitmap picture = Frame();
    Keep(picture, "shadow");

    // The key light comes from above, the left and the viewer's side, so the shadow falls right and away.
    const Vector3 toKey = Lighting{}.toKey.Normalized();
    // The middle of the shadow hides behind the ball; this point lies to its side, nearer the viewer.
    const Vector3 across = Vector3{-toKey.z, 0, toKey.x}.Normalized();
    const Vector3 shadowed = Vector3{0, 3, 0} - toKey * (3 / toKey.y) + across * 1.5f;
    const Color inShadow = At(picture, *scene.camera, shadowed);
    const Color open = At(picture, *scene.camera, {-8, 0, 4});
    EXPECT_LT(Brightness(inShadow), Brightness(open) - 0.12f)
        << inShadow.r << " " << inShadow.g << " " << inShadow.b << " against " << open.r << " " << open.g << " "
        << open.b;
    // Shade is lilac, not grey.
    EXPECT_GT(inShadow.b, inShadow.g + 0.04f);
    EXPECT_GT(Brightness(inShadow), 0.45f);
    // The ball itself is drawn in its colour.
    const Color ball = At(picture, *scene.camera, {0, 3, -2.9f});
    EXPECT_GT(ball.r, ball.g + 0.3f);
}

TEST_F(DrawTest, APropertyOverrideChangesOneRendererOfASharedMaterial) {
    const Scene scene = Kitchen();
    const MaterialPtr shared = Material::Create("lit");
    AddModel("Plain", Sphere(2.5f, Color::White()), {-4, 3, 0}, shared);
    MeshRenderer& tinted = AddModel("Tinted", Sphere(2.5f, Color::White()), {4, 3, 0}, shared);
    tinted.properties.SetColor("_Color", Color::Hex(0x35C8F0));
    shared->SetColor("_Color", Color::Hex(0xFFC531));
    const Bitmap picture = Frame();
    Keep(picture, "override");

    const Color plain = At(picture, *scene.camera, {-4, 3, -2.4f});
    const Color blue = At(picture, *scene.camera, {4, 3, -2.4f});
    EXPECT_GT(plain.r, plain.b + 0.3f) << "the shared material's write reaches the plain renderer";
    EXPECT_GT(blue.b, blue.r + 0.3f) << "the override wins on its own renderer";
    EXPECT_TRUE(tinted.properties.HasProperty("_Color"));
    EXPECT_TRUE(shared->HasProperty("_ShadeColor"));
    EXPECT_FALSE(shared->HasProperty("_FillAmount"));
}

TEST_F(DrawTest, ACameraOutsideTheMaskDoesNotDrawANode) {
    const Scene scene = Kitchen();
    constexpr int kHidden = 5;
    scene.camera->cullingMask = ~Layers::Bit(kHidden);
    AddModel("Hidden", Sphere(3, Color::Hex(0x4CC95B)), {0, 3, 0}).GetNode().SetLayer(kHidden);
    const Color seen = At(Frame(), *scene.camera, {0, 3, -2.9f});
    EXPECT_GT(seen.r, 0.8f) << "only the cream floor shows where the hidden ball would be";

    scene.camera->cullingMask = Layers::kAll;
    const Color shown = At(Frame(), *scene.camera, {0, 3, -2.9f});
    EXPECT_GT(shown.g, shown.r + 0.2f);
    EXPECT_LT(shown.r, 0.6f);
}

TEST_F(DrawTest, ARenderTargetKeepsItsLastImageOnceItsCameraIsDisabled) {
    Kitchen();
    // A booth far away, seen only by its own camera.
    constexpr int kBooth = 6;
    const Vector3 booth{1000, 1000, -1000};
    const MaterialPtr paint = Material::Create("lit", Color::Hex(0x4CC95B));
    AddModel("Model", Sphere(2, Color::White()), booth, paint).GetNode().SetLayer(kBooth);
    Node& eye = Node::Create("Booth camera");
    eye.SetPosition(booth + Vector3{0, 0, -10});
    Camera& camera = eye.Add<Camera>([&](Camera& lens) {
        lens.cullingMask = Layers::Bit(kBooth);
        lens.target = RenderTarget::Create(64, 64);
        lens.background = Color::White();
    });
    Frame();
    const auto middle = [&] { return renderer->Read(camera.target).At(32, 32).ToColor(); };
    EXPECT_GT(middle().g, middle().r + 0.2f);

    camera.SetEnabled(false);
    paint->SetColor("_Color", Color::Hex(0x8A63F2));
    Frame();
    EXPECT_GT(middle().g, middle().b + 0.1f) << "the picture from before the camera was disabled";

    camera.SetEnabled(true);
    Frame();
    EXPECT_GT(middle().b, middle().g + 0.1f);
}

}  // namespace
}  // namespace julienne
