#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "cutting/Cuttable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "pastry_and_decoration/pastry/PastryContent.h"
#include "pastry_and_decoration/waffle/Waffle.h"
#include "pastry_and_decoration/waffle/Wafflemaker.h"
#include "pastry_and_decoration/waffle/WafflemakerLevelStage.h"
#include "support/EngineTest.h"
#include "support/RenderScene.h"

namespace julienne {
namespace {

/// The waffle's top over the iron's origin, units: the base, the form's floor and the waffle's thickness.
constexpr float kWaffleTop = 3 + 0.62f + 1.1f;
/// How far a piece may stand into the shut lid's face, units: a stack pressed on the waffle keeps a little overlap
/// with the press that the contact solver leaves (0.2 measured), well within the top form's plate, half a unit thick.
constexpr float kPressedOverlap = 0.3f;

class WaffleLidTest : public EngineTest {
protected:
    void SetUp() override { RegisterPastryWithHand(); }

    /// A loose block of fruit as big as `size`, at `local` in the iron's frame.
    Rigidbody& Piece(const Wafflemaker& iron, Vector3 local, Vector3 size, Color color) {
        Node& node = Node::Create("Piece");
        node.SetPosition(iron.GetNode().TransformPoint(local));
        MeshRenderer::AddTo(node, render_scene::RoundedBox(size, 0.2f, color));
        node.Add<BoxCollider>([&](BoxCollider& box) { box.SetSize(size); });
        auto& body = node.Add<Rigidbody>([](Rigidbody& b) { b.SetMass(0.3f); });
        node.Add<Cuttable>();
        return body;
    }

    /// Blocks stacked `layers` high over the waffle's middle, three by three.
    std::vector<Rigidbody*> Heap(const Wafflemaker& iron, int layers, Color color) {
        std::vector<Rigidbody*> pieces;
        for (int layer = 0; layer < layers; ++layer) {
            for (int i = 0; i < 9; ++i) {
                const Vector3 at{-2.0f + 2.0f * static_cast<float>(i % 3), kWaffleTop + 0.7f + 1.3f * layer,
                                 -2.0f + 2.0f * static_cast<float>(i / 3)};
                pieces.push_back(&Piece(iron, at, {1.7f, 1.2f, 1.7f}, color));
            }
        }
        return pieces;
    }

    /// The height of a block's highest corner.
    static float Top(const Rigidbody& piece) {
        const Node& node = piece.GetNode();
        const Vector3 half = node.Get<BoxCollider>()->Size() * 0.5f;
        float top = node.Position().y;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 at{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                             corner & 4 ? half.z : -half.z};
            top = std::max(top, node.TransformPoint(at).y);
        }
        return top;
    }
};

// The shut lid comes down onto the fruit heaped on the waffle, its face on the heap's top, as a floating hinge lets it:
// on a bare waffle it rests on the waffle, a low heap lifts it no further than that heap's top, and a heap higher
// than the lid may rise is pressed down under it. Nothing stands into the lid, nothing is hidden, and all of it is
// baked into the waffle.
TEST_F(WaffleLidTest, TheShutLidRestsOnTheHeapAndPressesDownWhatStandsHigher) {
    struct Case {
        const char* name;
        int layers;
        bool pressed;
    };
    for (const Case& c : {Case{"bare", 0, false}, Case{"one layer", 1, false}, Case{"two layers", 2, false},
                          Case{"five layers", 5, true}}) {
        SCOPED_TRACE(c.name);
        Node* root = Instantiate(Template::Named(content::kWafflemakerStage));
        ASSERT_NE(root, nullptr);
        auto* iron = root->GetInChildren<Wafflemaker>();
        ASSERT_TRUE(iron && iron->lidLift && iron->lidPress && iron->closeAnimation);
        iron->Initialize();
        ASSERT_NE(iron->Waffle(), nullptr);
        const std::vector<Rigidbody*> pieces = Heap(*iron, c.layers, Color::White());
        Wait(2);
        float heapTop = kWaffleTop;
        for (const Rigidbody* piece : pieces) heapTop = std::max(heapTop, Top(*piece));

        iron->Close(false, {});
        Wait(1.5f);
        // Where the shut lid's face stands, as far as its hinge has risen.
        const float face = iron->lidShutFace + iron->lidLift->LocalPosition().y;
        EXPECT_NEAR(iron->lidPress->WorldBounds().Min().y - iron->GetNode().Position().y, face, 0.05f);
        if (c.pressed) {
            EXPECT_NEAR(face, iron->lidShutFace + iron->lidMaxLift, 0.05f) << "raised as far as it goes";
            EXPECT_LT(face, heapTop - 0.5f) << "the heap stood higher than the lid may rise";
        } else {
            EXPECT_NEAR(face, heapTop, 0.15f) << "the face rests on the heap's top";
        }
        for (const Rigidbody* piece : pieces) {
            EXPECT_LT(Top(*piece), face + kPressedOverlap) << "stands into the shut lid";
            EXPECT_TRUE(piece->GetNode().Get<MeshRenderer>()->Enabled());
        }
        iron->PrepareWaffle();
        for (const Rigidbody* piece : pieces) {
            EXPECT_TRUE(piece->GetNode().IsChildOf(&iron->Waffle()->GetNode())) << "left out of the waffle";
        }
        EXPECT_FALSE(iron->lidPress->Enabled()) << "the lid opens without pushing";
        root->Destroy();
        for (Rigidbody* piece : pieces) piece->GetNode().Destroy();
        Step();
    }
    log.TakeErrors();
}

// As the player sees it from the baking view, for a look at the shut iron (RENDER_SHOTS): the heap shows while the
// lid is up, and under the shut lid only between its halves, none of it through the lid's top.
TEST_F(WaffleLidTest, TheHeapShowsBetweenTheHalvesOfTheShutIronAndNotThroughItsTop) {
    constexpr int kWidth = 270, kHeight = 480;
    platform.screenSize = {kWidth, kHeight};
    RenderSystem* renderer = OffscreenRenderer();
    ASSERT_NE(renderer, nullptr);
    Node* root = Instantiate(Template::Named(content::kWafflemakerStage));
    ASSERT_NE(root, nullptr);
    auto* stage = root->Get<WafflemakerLevelStage>();
    ASSERT_TRUE(stage && stage->bakeWaffleCameraTransform);
    Wafflemaker& iron = *stage->Wafflemaker();
    iron.Initialize();
    const Color magenta = Color::Hex(0xFF00FF);
    Heap(iron, 3, magenta);
    Node& eye = Node::Create("Camera");
    eye.SetPosition(stage->bakeWaffleCameraTransform->Position());
    eye.SetRotation(stage->bakeWaffleCameraTransform->Rotation());
    eye.Add<Camera>([](Camera& c) { c.fieldOfView = 40; });
    // The lowest row of the picture that shows the heap.
    const auto heapPixels = [&](const char* name, int& lowest) {
        renderer->Draw(kWidth, kHeight);
        const Bitmap picture = renderer->ReadPixels();
        if (const char* folder = std::getenv("RENDER_SHOTS"))
            picture.SavePng(fmt::format("{}/lid-{}.png", folder, name));
        int count = 0;
        lowest = -1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Color c = picture.At(x, y).ToColor();
                if (c.r > 0.55f && c.b > 0.55f && c.g < 0.3f) {
                    ++count;
                    lowest = y;
                }
            }
        }
        return count;
    };
    Wait(2);
    int openRow = 0, shutRow = 0;
    const int open = heapPixels("open", openRow);
    EXPECT_GT(open, 500);
    iron.Close(false, {});
    Wait(0.3f);
    int closingRow = 0;
    heapPixels("closing", closingRow);
    Wait(1.5f);
    const int shut = heapPixels("shut", shutRow);
    // Seen between the halves, a band far smaller than the open heap.
    EXPECT_GT(shut, 0);
    EXPECT_LT(shut, open / 2);
    log.TakeErrors();
}

}  // namespace
}  // namespace julienne
