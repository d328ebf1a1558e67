#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/pastry/PastryTemplates.h"
#include "content/shell/Shell.h"
#include "cutting/Cuttable.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/tween/MTweenAnimation.h"
#include "level/hands/Hand.h"
#include "pastry_and_decoration/pastry/PastryContent.h"
#include "pastry_and_decoration/waffle/Wafflemaker.h"
#include "pastry_and_decoration/waffle/WafflemakerLevelStage.h"
#include "support/EngineTest.h"
#include "support/RenderScene.h"

namespace julienne {
namespace {

class WaffleLidTest : public EngineTest {
protected:
    void SetUp() override { RegisterPastryWithHand(); }

    /// A piece of food as big as `size`, at `local` in the iron's frame.
    MeshRenderer& Piece(const Wafflemaker& iron, Vector3 local, Vector3 size, Color color = Color::White()) {
        Node& node = Node::Create("Piece");
        node.SetPosition(iron.GetNode().TransformPoint(local));
        MeshRenderer& renderer = MeshRenderer::AddTo(node, render_scene::RoundedBox(size, 0.2f, color));
        node.Add<Cuttable>();
        return renderer;
    }
};

// Fruit heaped on the waffle stands higher than the shut lid, which would show it through its top. What the lid's
// shell passes through is not drawn, and shows again once the lid has let it go.
TEST_F(WaffleLidTest, AShutLidHidesTheFoodItHoldsAndShowsItAgainWhenItOpens) {
    Node* root = Instantiate(Template::Named(content::kWafflemakerStage));
    ASSERT_NE(root, nullptr);
    auto* iron = root->GetInChildren<Wafflemaker>();
    ASSERT_NE(iron, nullptr);
    ASSERT_TRUE(iron->lid && iron->openAnimation && iron->closeAnimation);
    // On the waffle in the form, its top 1.5 units over the shut lid's; at the form's back, under the hinge; on the
    // counter in front of the iron.
    MeshRenderer& tall = Piece(*iron, {0, 6, 0}, {1.6f, 2.6f, 1.6f});
    MeshRenderer& back = Piece(*iron, {2, 4.6f, 5.5f}, {1.2f, 1.2f, 1.2f});
    MeshRenderer& front = Piece(*iron, {0, 0.8f, -12}, {1.6f, 1.6f, 1.6f});
    const auto shown = [&] { return std::vector<bool>{tall.Enabled(), back.Enabled(), front.Enabled()}; };
    Step();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true})) << "open";
    iron->closeAnimation->SetEndState();
    Step();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true})) << "shut";
    iron->Open(false, {});
    Step();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true})) << "the lid has only just lifted";
    Wait(1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true})) << "open again";
    // An iron that goes while the lid is shut leaves nothing hidden.
    iron->Close(false, {});
    Wait(1);
    EXPECT_FALSE(tall.Enabled());
    root->Destroy();
    Step();
    EXPECT_TRUE(tall.Enabled());
    log.TakeErrors();
}

// As the player sees it from the baking view: a heap of magenta fruit, nothing else of that colour in the kitchen,
// shows while the lid is up and not a pixel of it once the lid is shut.
TEST_F(WaffleLidTest, NoPixelOfTheHeapShowsThroughTheShutLid) {
    constexpr int kWidth = 270, kHeight = 480;
    platform.screenSize = {kWidth, kHeight};
    RenderSystem* renderer = OffscreenRenderer();
    ASSERT_NE(renderer, nullptr);
    Node* root = Instantiate(Template::Named(content::kWafflemakerStage));
    ASSERT_NE(root, nullptr);
    auto* stage = root->Get<WafflemakerLevelStage>();
    ASSERT_TRUE(stage && stage->bakeWaffleCameraTransform);
    Wafflemaker& iron = *stage->Wafflemaker();
    const Color magenta = Color::Hex(0xFF00FF);
    for (int i = 0; i < 9; ++i) {
        Piece(iron,
              {-3.0f + 3.0f * static_cast<float>(i % 3), 5 + 0.6f * static_cast<float>(i % 2),
               -3.0f + 3.0f * static_cast<float>(i / 3)},
              {1.8f, 2.4f + 0.4f * static_cast<float>(i % 3), 1.8f}, magenta);
    }
    Node& eye = Node::Create("Camera");
    eye.SetPosition(stage->bakeWaffleCameraTransform->Position());
    eye.SetRotation(stage->bakeWaffleCameraTransform->Rotation());
    eye.Add<Camera>([](Camera& c) { c.fieldOfView = 40; });
    const auto heapPixels = [&](const char* name) {
        renderer->Draw(kWidth, kHeight);
        const Bitmap picture = renderer->ReadPixels();
        if (const char* folder = std::getenv("RENDER_SHOTS"))
            picture.SavePng(fmt::format("{}/lid-{}.png", folder, name));
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Color c = picture.At(x, y).ToColor();
                count += c.r > 0.55f && c.b > 0.55f && c.g < 0.3f;
            }
        }
        return count;
    };
    Step();
    EXPECT_GT(heapPixels("open"), 500);
    iron.Close(false, {});
    Wait(0.3f);
    heapPixels("closing");
    Wait(1);
    EXPECT_EQ(heapPixels("shut"), 0);
    log.TakeErrors();
}

}  // namespace
}  // namespace julienne
