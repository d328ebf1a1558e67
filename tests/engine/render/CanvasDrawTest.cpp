/*
 * Draws a canvas over a 3D scene with the offscreen renderer and checks colours in the picture
 * that comes back. SetUp builds the kitchen with its own camera, then a canvas far away under an
 * orthographic one, with culling masks that keep the two apart. Tests add images, text or models
 * under the canvas, call Frame once they are all in place, and look colours up through At in
 * canvas coordinates.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/RenderScene.h"

namespace julienne {
namespace {

using namespace render_scene;

constexpr float kPixelsPerUnit = 100;

/// A screen's canvas as the game sets it up: far from the kitchen, under its own orthographic camera.
class CanvasDrawTest : public EngineTest {
protected:
    void SetUp() override {
        platform.screenSize = {270, 480};
        renderer = OffscreenRenderer();
        ASSERT_NE(renderer, nullptr);
        Kitchen().camera->cullingMask = ~Layers::Bit(Layers::kUI);

        Node& root = Node::Create("Interface");
        root.SetLayer(Layers::kUI).SetPosition({0, 24, -600});
        camera = &root.AddChild("Camera", {0, 0, -40}).Add<Camera>([](Camera& lens) {
            lens.orthographic = true;
            lens.farClip = 80;
            lens.cullingMask = Layers::Bit(Layers::kUI);
            lens.order = 10;
            // This camera must keep the picture that is already there, or the kitchen behind the
            // canvas would be wiped.
            lens.clearsBackground = false;
        });
        // The scale turns design pixels into units: 100 pixels on the canvas are 1 unit in the
        // world.
        canvas = &root.AddChild("Canvas").SetLocalScale(1 / kPixelsPerUnit).Add<RectTransform>().GetNode();
        canvas->Add<Canvas>([&](Canvas& surface) { surface.camera = camera; });
    }

    Image& AddImage(const std::string& name, Vector2 at, Vector2 size, Color color, MaterialPtr material = nullptr) {
        Node& node = canvas->AddChild(name);
        node.Add<RectTransform>().SetSizeDelta(size).SetAnchoredPosition(at);
        Image& image = node.Add<Image>();
        image.SetColor(color);
        image.material = std::move(material);
        return image;
    }

    Bitmap Frame() {
        renderer->Draw(270, 480);
        return renderer->ReadPixels();
    }

    /// The colour at a point of the canvas, in design pixels from its middle.
    Color At(const Bitmap& picture, Vector2 design) const {
        // Goes through the canvas's transform and its camera, so tests need not know the screen's
        // scale. Screen y and bitmap rows both count from the bottom, so no flip is needed.
        const Vector3 screen = camera->WorldToScreenPoint(canvas->TransformPoint(Vector3(design)));
        return picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y)).ToColor();
    }

    RenderSystem* renderer = nullptr;
    Camera* camera = nullptr;
    Node* canvas = nullptr;
};

TEST_F(CanvasDrawTest, ImagesTextAndModelsAreDrawnInTheOrderOfTheTree) {
    AddImage("Panel", {0, 0}, {800, 1200}, Color::Hex(0xFFF4E0));
    // A lit model among the images: above the panel, below the badge that follows it.
    Node& spot = canvas->AddChild("Model spot", {0, 300, -1000});
    // Undoes the canvas's scale, 100 * 1/100 = 1, so the ball's radius of 1.5 units covers 150
    // design pixels.
    spot.SetLocalScale(kPixelsPerUnit);
    spot.AddChild("Ball").Add<MeshRenderer>([](MeshRenderer& renderer) {
        renderer.mesh = Sphere(1.5f, Color::Hex(0xFF5A4E));
        renderer.material = Material::Create("lit");
    });
    AddImage("Badge", {120, 300}, {120, 120}, Color::Hex(0x4CC95B));
    Node& label = canvas->AddChild("Label");
    label.Add<RectTransform>().SetSizeDelta({700, 200}).SetAnchoredPosition({0, -300});
    Text& text = label.Add<Text>();
    text.SetText("IIII");
    text.format.size = 160;
    text.SetColor(Color::Hex(0x4A3428));

    const Bitmap picture = Frame();
    if (const char* folder = std::getenv("RENDER_SHOTS")) picture.SavePng(fmt::format("{}/canvas.png", folder));

    // Inside the panel, which ends at 400 and -600, and below the label, which ends at -400.
    const Color panel = At(picture, {300, -500});
    EXPECT_GT(panel.r, 0.9f);
    EXPECT_GT(panel.b, 0.8f);
    const Color ball = At(picture, {-60, 300});
    EXPECT_GT(ball.r, ball.g + 0.3f) << "the model is drawn over the panel";
    // This point lies on the ball and on the badge. The ball is nearer to the camera, so it is the
    // order in the tree that puts the badge on top, not depth.
    const Color badge = At(picture, {120, 300});
    EXPECT_GT(badge.g, badge.r + 0.2f) << "the later image covers the model";

    // Some of the letters' strokes are dark, and the gaps between them are the panel.
    int dark = 0;
    // Takes 151 samples across the label; the bounds ask for some dark strokes but not a solid
    // dark bar.
    for (float x = -300; x <= 300; x += 4) dark += At(picture, {x, -300}).r < 0.5f ? 1 : 0;
    EXPECT_GT(dark, 8);
    EXPECT_LT(dark, 120);
}

TEST_F(CanvasDrawTest, TheMaskedSpriteShaderCutsByTheAlphaOfItsMask) {
    // Opaque on the left half of the mask, clear on the right.
    const TexturePtr mask =
        Texture::Paint(8, 8, [](Vector2 uv) { return Color::White().WithAlpha(uv.x < 0.5f ? 1 : 0); });
    const auto masked = [&](bool flip) {
        // A new material for each call, so that the two images can have different flip settings.
        MaterialPtr material = Material::Create("Custom/MaskedSpriteShader");
        material->SetTexture("_AlphaMask", mask);
        material->SetFloat("_FlipAlphaMask", flip ? 1 : 0);
        return material;
    };
    AddImage("Kept left", {0, 400}, {600, 300}, Color::Hex(0x8A63F2), masked(false));
    AddImage("Kept right", {0, -400}, {600, 300}, Color::Hex(0x8A63F2), masked(true));
    const Bitmap picture = Frame();

    const auto isViolet = [](Color c) { return c.b > c.g + 0.3f; };
    // The image is 600 wide, so x = -150 falls at u = 0.25, in the opaque half, and x = 150 at u =
    // 0.75, in the clear one. The flipped mask swaps them.
    EXPECT_TRUE(isViolet(At(picture, {-150, 400})));
    EXPECT_FALSE(isViolet(At(picture, {150, 400})));
    EXPECT_FALSE(isViolet(At(picture, {-150, -400})));
    EXPECT_TRUE(isViolet(At(picture, {150, -400})));
}

}  // namespace
}  // namespace julienne
