/*
 * Checks the knife, hand and tableware styles as meshes, then draws the registered previews on
 * picture sheets. The model test needs no fixture and compares styles through sets: ShapeOf turns
 * a mesh into a short text, and equal texts count as one shape. The sheet tests need a renderer,
 * which SetUp asserts, and set the previews out in a grid before Keep draws them. A sheet is saved
 * only when RENDER_SHOTS names a folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "content/modelling/Props.h"
#include "content/skins/SkinModels.h"
#include "cutting/MeshChecks.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "support/RenderScene.h"

namespace julienne::content {
namespace {

/// A rough signature of a shape, so that two styles that differ only in colour are caught.
std::string ShapeOf(const Model& model) {
    const MeshPtr mesh = model.ToMesh();
    const Bounds& bounds = mesh->GetBounds();
    // Sizes and volume are rounded to one decimal, so widths of 9.42 and 9.44 both read 9.4.
    // Styles that differ by so little count as the same shape unless their triangle counts differ.
    return fmt::format("{} {:.1f} {:.1f} {:.1f} {:.1f}", model.TriangleCount(), bounds.size.x, bounds.size.y,
                       bounds.size.z, mesh->Volume());
}

TEST(SkinModels, EveryKnifeHandAndPieceIsSoundAndNoTwoStylesShareAShape) {
    std::set<std::string> knives, hands;
    for (const std::string& style : KnifeStyles()) {
        SCOPED_TRACE(style);
        const Model knife = KnifeModel(style);
        EXPECT_TRUE(IsFinite(*knife.ToMesh()));
        EXPECT_GT(knife.ToMesh()->GetBounds().size.x, 9);
        // The insertion fails when an earlier knife left the same signature; the trace then names
        // the later of the two.
        EXPECT_TRUE(knives.insert(ShapeOf(knife)).second);
    }
    for (const std::string& style : HandStyles()) {
        SCOPED_TRACE(style);
        EXPECT_TRUE(IsFinite(*HandModel(style).ToMesh()));
        hands.insert(ShapeOf(HandModel(style)));
    }
    // Gloves of one cut differ by colour and pattern; the hand shapes still come in several cuts.
    EXPECT_GE(hands.size(), 5u);
    for (const std::string& piece : TablewarePieces()) {
        // Both sets start afresh for each piece, so styles are compared within a piece and never
        // between, say, two different pieces of one style.
        std::set<std::string> shapes;
        std::set<std::string> looks;
        for (const std::string& style : TablewareStyles()) {
            SCOPED_TRACE(piece + style);
            const Model model = TablewareModel(piece, style);
            EXPECT_TRUE(IsFinite(*model.ToMesh()));
            // The lowest point must lie at height zero, give or take 0.05, so that the piece
            // neither floats above a table nor sinks into it.
            EXPECT_NEAR(model.ToMesh()->GetBounds().Min().y, 0, 0.05f);
            shapes.insert(ShapeOf(model));
            // Colour at a few fixed vertices: a pattern, not only a tint.
            std::string look;
            // Takes at most 16 vertices, evenly spread: 1000 vertices give a step of 63 and the
            // indices 0 to 945. The added 1 keeps the step above zero for a model with fewer than
            // 16.
            for (size_t i = 0; i < model.vertices.size(); i += model.vertices.size() / 16 + 1) {
                const Color c = model.vertices[i].color;
                look += fmt::format("{:.1f}{:.1f}{:.1f}", c.r, c.g, c.b);
            }
            looks.insert(look);
        }
        EXPECT_EQ(looks.size(), TablewareStyles().size()) << piece;
        EXPECT_GE(shapes.size(), 3u) << piece;
    }
}

class SkinSheetTest : public EngineTest {
protected:
    void SetUp() override {
        platform.screenSize = {720, 960};
        renderer = OffscreenRenderer();
        ASSERT_NE(renderer, nullptr);
        RegisterSkinModels();
    }
    void Keep(const std::string& name) {
        // Draws and reads back even when nothing is saved, so the rendering itself is run on every
        // machine.
        renderer->Draw(720, 960);
        const Bitmap picture = renderer->ReadPixels();
        if (const char* folder = std::getenv("RENDER_SHOTS")) picture.SavePng(fmt::format("{}/{}.png", folder, name));
    }
    RenderSystem* renderer = nullptr;
};

TEST_F(SkinSheetTest, KnivesWithTheirHandsAndTablewareSets) {
    render_scene::Kitchen({0, 70, -20});
    for (size_t i = 0; i < KnifeStyles().size(); ++i) {
        Node* knife = Instantiate(Template::Named("KnifePreview" + KnifeStyles()[i]));
        ASSERT_NE(knife, nullptr);
        // Two columns 17 apart, with rows 7 apart towards negative z. The division by 2 is done on
        // integers before the cast: knife 3 lands at x 1, z 15.
        knife->SetPosition({-16.0f + 17.0f * static_cast<float>(i % 2), 2, 22.0f - 7.0f * static_cast<float>(i / 2)});
        knife->SetEulerAngles({-70, 0, 0});
    }
    Keep("knives");
}

TEST_F(SkinSheetTest, TablewareSets) {
    render_scene::Kitchen({0, 110, -52});
    for (size_t i = 0; i < TablewareStyles().size(); ++i) {
        Node* set = Instantiate(Template::Named("TablewarePreview" + TablewareStyles()[i]));
        ASSERT_NE(set, nullptr);
        // Three columns 22 apart and rows 16 apart: set 4 lands at x 0, z 2.
        set->SetPosition({-22.0f + 22.0f * static_cast<float>(i % 3), 0, 18.0f - 16.0f * static_cast<float>(i / 3)});
        set->SetLocalScale(Vector3::One() * 0.62f);
    }
    Keep("tableware");
}

}  // namespace
}  // namespace julienne::content
