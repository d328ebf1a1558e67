/*
 * Renders each dish on its tray with some food, seen from the stage's own camera view, and checks
 * the framing. For each dish the test builds the stage, lets the food fall and settle, copies the
 * view onto a camera, draws off screen and reads the pixels back. It then destroys the stage and
 * the camera before the next dish.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cstdlib>

#include "content/plating/PlatingTemplates.h"
#include "content/skins/SkinModels.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/stage/LevelStage.h"
#include "pastry_and_decoration/plating/Plate.h"
#include "support/EngineTest.h"
#include "support/RenderScene.h"

namespace julienne {
namespace {

/// The stage as the player sees it: a dish on its tray on the counter, framed by the stage's own camera view.
class PlatingShotsTest : public EngineTest {
protected:
    void SetUp() override {
        platform.screenSize = {kWidth, kHeight};
        renderer = OffscreenRenderer();
        ASSERT_NE(renderer, nullptr);
        // Templates are looked up by name in the test, so they have to be registered before
        // anything is instantiated.
        content::RegisterSkinModels();
        content::RegisterPlatingStages();
    }
    static constexpr int kWidth = 540, kHeight = 960;
    RenderSystem* renderer = nullptr;
};

TEST_F(PlatingShotsTest, ADishOnItsTrayOnTheCounter) {
    for (const char* piece : {"Plate", "Bowl"}) {
        // Comparing through std::string compares the text; two plain char pointers would be
        // compared by address.
        Node* stageNode = Instantiate(Template::Named(piece == std::string("Plate") ? "PlateStage" : "Bowl"));
        ASSERT_NE(stageNode, nullptr);
        LevelStage& stage = *stageNode->Get<LevelStage>();
        Node* tray = Instantiate(Template::Named("TrayClassic"), {0, 0, 0}, {}, stageNode);
        Node* dish = Instantiate(Template::Named(std::string(piece) + "Classic"), {0, 0.45f, 0}, {}, stageNode);
        ASSERT_NE(tray, nullptr);
        ASSERT_NE(dish, nullptr);
        const Color colours[] = {Color::Hex(0xE8402C), Color::Hex(0x6DBE45), Color::Hex(0xF2C14E)};
        for (int i = 0; i < 7; ++i) {
            // Seven pieces in layers of three, three and one. Piece 4, for example, starts at x =
            // 0, y = 2.5 + 1.2 = 3.7 and z = -1 + 2 = 1.
            MeshRenderer& food =
                render_scene::AddModel("piece", render_scene::RoundedBox({1.4f, 0.9f, 1.4f}, 0.3f, colours[i % 3]),
                                       {-1.6f + 1.6f * (i % 3), 2.5f + 1.2f * (i / 3), -1 + 1.0f * ((i / 2) % 3)});
            food.GetNode().Add<BoxCollider>([](BoxCollider& box) { box.SetSize({1.4f, 0.9f, 1.4f}); });
            food.GetNode().Add<Rigidbody>();
        }
        Wait(3);

        Node& eye = Node::Create("Camera");
        Node* view = stage.DefaultCameraTransform();
        ASSERT_NE(view, nullptr);
        eye.SetPosition(view->Position());
        eye.SetRotation(view->Rotation());
        Camera& camera = eye.Add<Camera>([](Camera& c) {
            c.fieldOfView = 40;
            // Pure black adds nothing to the colour sums below, so a corner that nothing covers
            // fails the check.
            c.background = Color::Hex(0x000000);
        });
        renderer->Draw(kWidth, kHeight);
        const Bitmap picture = renderer->ReadPixels();
        // The picture is written only when this variable names a folder; the checks run either
        // way.
        if (const char* folder = std::getenv("RENDER_SHOTS")) {
            picture.SavePng(fmt::format("{}/{}.png", folder, piece));
        }
        // The dish sits in the frame, and no corner shows the empty background.
        const Vector3 middle = camera.WorldToScreenPoint(dish->Position());
        // On a screen of 540 x 960 the dish's origin must fall between 135 and 405 across and
        // between 192 and 768 along the height.
        EXPECT_GT(middle.x, kWidth * 0.25f);
        EXPECT_LT(middle.x, kWidth * 0.75f);
        EXPECT_GT(middle.y, kHeight * 0.2f);
        EXPECT_LT(middle.y, kHeight * 0.8f);
        // Each sample lies two pixels in from both edges: the last column is 539, so the
        // right-hand one is 537.
        for (auto [x, y] : {std::pair{2, 2}, {kWidth - 3, 2}, {2, kHeight - 3}, {kWidth - 3, kHeight - 3}}) {
            const Color c = picture.At(x, y).ToColor();
            EXPECT_GT(c.r + c.g + c.b, 0.3f) << x << "," << y << " shows the void";
        }
        // The tray and the dish are children of the stage and go with it.
        stageNode->Destroy();
        eye.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace julienne
