#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/DebugGui.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Portrait.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shot.h"
#include "engine/render/SpriteRenderer.h"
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

TEST_F(DrawTest, FoodSearsTowardsItsOwnCookedColourAndCharsWhenBurnt) {
    const Scene scene = Kitchen();
    // One white food and one red one, each with the cooked colour it goes towards, raw, seared and burnt.
    struct Piece {
        Color albedo, cooked;
        float grill, burnt;
        float x;
    };
    const Color golden{1.0f, 0.8f, 0.45f, 0.8f}, brown{0.52f, 0.3f, 0.19f, 0.9f};
    const Piece pieces[] = {{Color::White(), golden, 0, 0, -6},
                            {Color::White(), golden, 1, 0, -2},
                            {Color::Hex(0xD8404A), brown, 1, 0, 2},
                            {Color::White(), golden, 1, 1, 6}};
    for (const Piece& piece : pieces) {
        const MaterialPtr food = Material::Create("food", piece.albedo);
        food->SetColor("_GrillColor", piece.cooked);
        MeshRenderer& renderer = AddModel("Food", Sphere(1.8f, Color::White()), {piece.x, 3, 0}, food);
        renderer.properties.SetFloat("_GrillPower", piece.grill);
        renderer.properties.SetFloat("_OverfriedPower", piece.burnt);
    }
    const Bitmap picture = Frame();
    Keep(picture, "browning");
    const auto at = [&](float x) { return At(picture, *scene.camera, {x, 3, -1.7f}); };
    const Color raw = at(-6), seared = at(-2), steak = at(2), burnt = at(6);
    const auto warmth = [](Color c) { return c.r - c.b; };
    EXPECT_GT(warmth(seared), warmth(raw) + 0.2f) << "a seared white food turns golden";
    EXPECT_GT(Brightness(seared), 0.45f) << "golden, not dark";
    // Each food goes its own way: the red one browns rather than taking the same golden.
    EXPECT_LT(Brightness(steak), Brightness(seared) - 0.15f);
    EXPECT_GT(steak.r / steak.g, seared.r / seared.g + 0.2f) << "a different hue, not a darker golden";
    EXPECT_LT(Brightness(burnt), Brightness(seared) - 0.25f) << "burnt is dark";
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

    // Seen while no frame was drawn, then switched off: the target still shows that.
    paint->SetColor("_Color", Color::Hex(0xFF5A4E));
    Step(3);
    camera.SetEnabled(false);
    paint->SetColor("_Color", Color::Hex(0x35C8F0));
    Frame();
    EXPECT_GT(middle().r, middle().b + 0.2f);
}

TEST_F(DrawTest, LiquidStopsAtAWorldHorizontalSurface) {
    const Scene scene = Kitchen();
    // A ball of juice whose surface lies 1 unit above its middle, whatever the ball's tilt.
    const MaterialPtr juice = Material::Create("liquid");
    juice->SetColor("_TintColor", Color::Hex(0x8A63F2, 1.5f));
    MeshRenderer& ball = AddModel("Juice", Sphere(3, Color::White()), {0, 4, 0}, juice);
    ball.GetNode().SetEulerAngles({0, 0, 40});
    ball.properties.SetFloat("_FillAmount", -1);
    const Bitmap picture = Frame();
    Keep(picture, "liquid");

    const auto isJuice = [](Color c) { return c.b > c.g + 0.2f; };
    EXPECT_TRUE(isJuice(At(picture, *scene.camera, Vector3(0, 2, -2.2f))));
    EXPECT_TRUE(isJuice(At(picture, *scene.camera, Vector3(0, 4.6f, 0)))) << "the top is closed by a lid";
    EXPECT_FALSE(isJuice(At(picture, *scene.camera, Vector3(0, 6.6f, 0))));
    // The lid faces the key light, so it is lit more than the side that faces the viewer.
    EXPECT_GT(Brightness(At(picture, *scene.camera, {0, 4.6f, 0})),
              Brightness(At(picture, *scene.camera, {0, 2, -2.2f})) + 0.03f);
}

TEST_F(DrawTest, SpritesAndLinesAreDrawnUnlitInTheScene) {
    const Scene scene = Kitchen();
    Node& sign = Node::Create("Sign");
    sign.SetPosition({-4, 4, 0});
    SpriteRenderer& sprite = sign.Add<SpriteRenderer>([](SpriteRenderer& renderer) {
        renderer.sprite = Sprite::From(std::make_shared<Texture>(Bitmap(4, 4, Color::Hex(0x35C8F0))));
        renderer.size = {4, 4};
        renderer.billboard = true;
    });
    Node& rope = Node::Create("Rope");
    rope.Add<LineRenderer>([](LineRenderer& line) {
        line.points = {{2, 1, -4}, {5, 6, -4}, {8, 1, -4}};
        line.width = 0.6f;
        line.color = Color::Hex(0xFF5A4E);
    });
    const Bitmap picture = Frame();
    Keep(picture, "sprites");
    const Color blue = At(picture, *scene.camera, {-4, 4, 0});
    EXPECT_GT(blue.b, 0.85f);
    EXPECT_NEAR(blue.r, Color::Hex(0x35C8F0).r, 0.05f) << "sprites are not shaded";
    const Color red = At(picture, *scene.camera, {5, 6, -4});
    EXPECT_GT(red.r, red.g + 0.4f);

    sprite.color = Color::Hex(0x4CC95B);
    const Color tinted = At(Frame(), *scene.camera, {-4, 4, 0});
    EXPECT_GT(tinted.g, tinted.b + 0.2f);
}

TEST_F(DrawTest, ADrawnTextureLetsGoOfPixelsThatCanBePaintedAgain) {
    const Scene scene = Kitchen();
    int paintings = 0;
    const auto painted = std::make_shared<Texture>(4, 4, [&paintings] {
        ++paintings;
        return Bitmap(4, 4, Color::Hex(0x35C8F0));
    });
    const auto given = std::make_shared<Texture>(Bitmap(4, 4, Color::Hex(0xFF5A4E)));
    const auto edited = std::make_shared<Texture>(4, 4, [] { return Bitmap(4, 4, Color::Hex(0xFF5A4E)); });
    edited->EditPixels() = Bitmap(4, 4, Color::Hex(0x4CC95B));
    const std::vector<std::pair<TexturePtr, Vector3>> signs = {
        {painted, {-5, 4, 0}}, {given, {0, 4, 0}}, {edited, {5, 4, 0}}};
    for (const auto& [texture, place] : signs) {
        Node::Create("Sign").SetPosition(place).Add<SpriteRenderer>([&](SpriteRenderer& renderer) {
            renderer.sprite = Sprite::From(texture);
            renderer.size = {3, 3};
            renderer.billboard = true;
        });
    }
    const auto colours = [&](const Bitmap& picture) {
        std::vector<Color32> seen;
        for (const auto& [texture, place] : signs) seen.emplace_back(At(picture, *scene.camera, place));
        return seen;
    };
    const std::vector<Color32> first = colours(Frame());
    EXPECT_FALSE(painted->HoldsPixels()) << "the GPU holds the copy";
    EXPECT_TRUE(given->HoldsPixels()) << "given pixels cannot be made again";
    EXPECT_TRUE(edited->HoldsPixels()) << "painting again would undo the edit";
    EXPECT_EQ(colours(Frame()), first) << "drawn again from the GPU's copy";
    EXPECT_GT(first[2].g, first[2].r + 60) << "the edit reached the GPU";

    // Read again, the pixels come back as they were from their packed copy, without painting them anew.
    EXPECT_EQ(painted->Pixels().At(1, 1), Color32(Color::Hex(0x35C8F0)));
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(edited->Pixels().At(1, 1), Color32(Color::Hex(0x4CC95B)));
}

TEST_F(DrawTest, CopiesUnusedForAWhileAreLetGoOfAndMadeAgainAsTheyWere) {
    // The renderer serves every test: what earlier ones drew goes first.
    renderer->Prune(0);
    Kitchen();
    // A picture with detail in every pixel, so that packing and unpacking it is put to the test.
    Bitmap gradient(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            gradient.At(x, y) = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                                 static_cast<std::uint8_t>((x * y) % 251), 255};
        }
    }
    int paintings = 0;
    const auto art = std::make_shared<Texture>(64, 64, [&] {
        ++paintings;
        return gradient;
    });
    Node::Create("Sign").SetPosition({-5, 5, 0}).Add<SpriteRenderer>([&](SpriteRenderer& renderer) {
        renderer.sprite = Sprite::From(art);
        renderer.size = {6, 6};
        renderer.billboard = true;
    });
    AddModel("Ball", Sphere(2, Color::Hex(0xFF5A4E)), {4, 2, 0});
    // A render target whose camera has stopped: its picture is all that remains of what it showed.
    const Vector3 booth{1000, 1000, -1000};
    const MaterialPtr paint = Material::Create("lit", Color::Hex(0x4CC95B));
    AddModel("Model", Sphere(2, Color::White()), booth, paint).GetNode().SetLayer(6);
    Node& eye = Node::Create("Booth camera");
    eye.SetPosition(booth + Vector3{0, 0, -10});
    Camera& camera = eye.Add<Camera>([&](Camera& lens) {
        lens.cullingMask = Layers::Bit(6);
        lens.target = RenderTarget::Create(64, 64);
        lens.background = Color::White();
    });
    Node::Create("Screen").SetPosition({0, 8, 0}).Add<SpriteRenderer>([&](SpriteRenderer& renderer) {
        renderer.sprite = Sprite::From(camera.target);
        renderer.size = {5, 5};
        renderer.billboard = true;
    });
    const Bitmap first = Frame();
    Keep(first, "copies");
    const GpuCopies held = renderer->Copies();
    EXPECT_GE(held.meshes, 3);
    EXPECT_GE(held.textures, 1);
    EXPECT_EQ(held.surfaces, 1);

    camera.SetEnabled(false);
    paint->SetColor("_Color", Color::Hex(0x8A63F2));
    renderer->Prune(0);
    const GpuCopies idle = renderer->Copies();
    EXPECT_EQ(idle.meshes, 0);
    EXPECT_EQ(idle.textures, 0);
    EXPECT_EQ(idle.surfaces, 1) << "a render target's picture stays while the target lives";
    EXPECT_LT(idle.surfaceBytes, held.surfaceBytes) << "without the buffers that it was drawn into";

    const Bitmap again = Frame();
    EXPECT_TRUE(again.pixels == first.pixels) << "the same picture from copies made again";
    EXPECT_EQ(paintings, 1) << "the art came back from its packed pixels";
    EXPECT_EQ(renderer->Copies().meshes, held.meshes);
    const Color middle = renderer->Read(camera.target).At(32, 32).ToColor();
    EXPECT_GT(middle.g, middle.b + 0.1f) << "the target shows what it showed before its camera stopped";

    // Painted again, the target makes its buffers anew.
    camera.SetEnabled(true);
    Frame();
    const Color repainted = renderer->Read(camera.target).At(32, 32).ToColor();
    EXPECT_GT(repainted.b, repainted.g + 0.1f);
}

TEST_F(DrawTest, EdgesAreSmoothed) {
    const Scene scene = Kitchen();
    scene.floor->SetActive(false);
    Node& card = Node::Create("Card");
    card.SetPosition({0, 3, 0}).SetRotation(scene.camera->GetNode().Rotation() * Quaternion::Euler(0, 0, 30));
    card.Add<SpriteRenderer>([](SpriteRenderer& renderer) {
        renderer.sprite = Sprite::From(std::make_shared<Texture>(Bitmap(4, 4, Color::White())));
        renderer.color = Color::Hex(0x4A3428);
        renderer.size = {8, 8};
    });
    const Bitmap picture = Frame();
    // A flat colour on a flat background: unsmoothed, every pixel would be one or the other. Multisampling smooths it,
    // or on a software renderer the pass over the drawn picture.
    const Color32 inside = picture.At(135, static_cast<int>(scene.camera->WorldToScreenPoint({0, 3, 0}).y));
    const Color32 outside = picture.At(2, 2);
    int between = 0;
    for (const Color32 pixel : picture.pixels) between += pixel != inside && pixel != outside ? 1 : 0;
    EXPECT_GT(between, 40);
}

TEST_F(DrawTest, APortraitCentresItsModelOnAClearPicture) {
    const TexturePtr icon = Portrait::Of(Sphere(1, Color::Hex(0xFFC531)), nullptr, {.width = 64, .height = 64});
    const Bitmap picture = renderer->Read(icon);
    ASSERT_EQ(picture.width, 64);
    const Color middle = picture.At(32, 32).ToColor();
    EXPECT_EQ(middle.a, 1);
    EXPECT_GT(middle.r, middle.b + 0.3f);
    EXPECT_EQ(picture.At(1, 1).a, 0);
    // The margin is 4% of the picture: the model reaches close to it on the widest axis.
    int covered = 0;
    for (int x = 0; x < 64; ++x) covered += picture.At(x, 32).a > 128 ? 1 : 0;
    EXPECT_NEAR(covered, 59, 3);
}

TEST_F(DrawTest, DebugWidgetsAreDrawnOverTheFrameAndCoverTheirPlace) {
    Kitchen();
    Step();
    const Color before = Frame().At(60, 440).ToColor();
    EXPECT_FALSE(DebugGui::TakeShot()) << "no widget was made in this frame";
    // A new panel measures itself in its first frame and shows from the second.
    Color after;
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        DebugGui::Panel("Tools", [] {
            DebugGui::Label("Pieces");
            DebugGui::Field("seed", "7");
            DebugGui::Button("Reset");
        });
        const Bitmap picture = Frame();
        Keep(picture, "debug");
        after = picture.At(60, 440).ToColor();
    }
    EXPECT_GT(std::abs(Brightness(before) - Brightness(after)), 0.2f) << "the panel lies at the top left";
    EXPECT_TRUE(DebugGui::Covers({60, 440}));
    EXPECT_FALSE(DebugGui::Covers({260, 20}));
}

TEST_F(DrawTest, BlendedThingsAreSortedFarFirst) {
    const Scene scene = Kitchen();
    scene.floor->SetActive(false);
    const auto veil = [](Color color) {
        MaterialPtr material = Material::Create("unlit", color.WithAlpha(0.6f));
        return material;
    };
    // Added near first, so only sorting can put the far one behind.
    AddModel("Near", Sphere(2, Color::White()), {0, 3, -4}, veil(Color::Hex(0xFF5A4E)));
    AddModel("Far", Sphere(2, Color::White()), {1, 3, 0}, veil(Color::Hex(0x35C8F0)));
    const FrameStatistics statistics = renderer->Draw(static_cast<int>(kWidth), static_cast<int>(kHeight));
    const Bitmap picture = renderer->ReadPixels();
    Keep(picture, "blended");
    EXPECT_EQ(statistics.drawCalls, 2) << "blended things throw no shadows";
    EXPECT_EQ(statistics.triangles, 2 * Sphere(2, Color::White())->TriangleCount());

    const Color overlap = At(picture, *scene.camera, {0.5f, 3, -6});
    EXPECT_GT(overlap.r, overlap.b + 0.2f) << "the near one lies over the far one";
}

TEST_F(DrawTest, AMeshOfMoreThan65536VerticesIsDrawnWhole) {
    const Scene scene = Kitchen();
    scene.floor->SetActive(false);
    // A fine grid whose last rows are reached only by indices above 65535.
    constexpr int kSide = 300;
    Mesh grid;
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            grid.vertices.push_back({-10 + 20.0f * x / (kSide - 1), 0, -10 + 20.0f * z / (kSide - 1)});
            grid.colors.push_back(Color::Hex(0x8A63F2));
        }
    }
    for (int z = 0; z + 1 < kSide; ++z) {
        for (int x = 0; x + 1 < kSide; ++x) {
            const int a = z * kSide + x;
            grid.triangles.insert(grid.triangles.end(), {a, a + kSide, a + kSide + 1, a, a + kSide + 1, a + 1});
        }
    }
    grid.RecalculateNormals();
    ASSERT_GT(grid.VertexCount(), 65536);
    AddModel("Grid", Share(std::move(grid)), {});
    const Bitmap picture = Frame();
    for (const float z : {-9.0f, 9.0f}) {
        const Color c = At(picture, *scene.camera, {0, 0, z});
        EXPECT_GT(c.b, c.g + 0.2f) << "at z = " << z;
    }
}

TEST_F(DrawTest, StatisticsCountTheShadowMapToo) {
    Kitchen();
    const MeshPtr ball = Sphere(3, Color::Hex(0xFF5A4E));
    AddModel("Ball", ball, {0, 3, 0});
    const FrameStatistics statistics = renderer->Draw(static_cast<int>(kWidth), static_cast<int>(kHeight));
    // The floor and the ball, each into the shadow map and into the picture.
    EXPECT_EQ(statistics.drawCalls, 4);
    EXPECT_EQ(statistics.triangles, 2 * (ball->TriangleCount() + 2));
}

TEST_F(DrawTest, ThingsShrunkToAPointAreNeitherDrawnNorShadowed) {
    Kitchen();
    const MeshPtr ball = Sphere(3, Color::Hex(0xFF5A4E));
    // A flat mesh keeps its size in two directions and is drawn; a tiny one still counts.
    const struct {
        Vector3 scale;
        bool drawn;
    } cases[] = {{{1, 1, 1}, true}, {{0, 0, 0}, false}, {{1, 0, 1}, true}, {{0.01f, 0.01f, 0.01f}, true}};
    for (const auto& [scale, drawn] : cases) {
        MeshRenderer& model = AddModel("Ball", ball, {0, 3, 0});
        model.GetNode().SetLocalScale(scale);
        const FrameStatistics statistics = renderer->Draw(static_cast<int>(kWidth), static_cast<int>(kHeight));
        // The floor, and the ball if it is drawn, each into the shadow map and into the picture.
        EXPECT_EQ(statistics.triangles, 2 * ((drawn ? ball->TriangleCount() : 0) + 2))
            << scale.x << " " << scale.y << " " << scale.z;
        model.GetNode().Destroy();
        Step();
    }
}

TEST_F(DrawTest, SmallMeshesOfOneMaterialFarOutOfSightAreNotMergedIntoTheView) {
    Kitchen();
    // Few enough corners to be merged with others of its material.
    const MeshPtr ball = Sphere(1, Color::Hex(0xFF5A4E), 6);
    ASSERT_LE(ball->VertexCount(), 256);
    const MaterialPtr shared = Material::Create("lit");
    AddModel("Near", ball, {0, 3, 0}, shared);
    // Far out of the view and of the shadow map, as another room is.
    AddModel("Elsewhere", ball, {0, 3, 1500}, shared);
    const FrameStatistics statistics = renderer->Draw(static_cast<int>(kWidth), static_cast<int>(kHeight));
    // The floor and the near ball, each into the shadow map and into the picture.
    EXPECT_EQ(statistics.triangles, 2 * (ball->TriangleCount() + 2));
}

TEST_F(DrawTest, DebugLinesLastTheirTime) {
    const Scene scene = Kitchen();
    Step();
    DebugLines::Draw({-6, 0.2f, -10}, {6, 0.2f, -10}, Color::Hex(0x8A63F2), 0.5f);
    const auto isLine = [&] {
        const Color c = At(Frame(), *scene.camera, {0, 0.2f, -10});
        return c.b > c.g + 0.2f;
    };
    EXPECT_TRUE(isLine());
    Wait(0.3f);
    EXPECT_TRUE(isLine());
    Wait(0.3f);
    EXPECT_FALSE(isLine());
}

}  // namespace
}  // namespace julienne
