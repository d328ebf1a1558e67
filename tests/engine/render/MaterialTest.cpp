/*
 * Checks how shader properties are stored and how draws are grouped. A material takes its starting
 * properties and render state from the shader it is created with, and gets the lit shader when the
 * name is unknown. The batching test feeds quads and renderers to one draw sequence, then reads
 * back its steps, which follow the order of the calls. Errors that a test provokes on purpose are
 * collected through the fixture's log.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawSequence.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/RenderScene.h"

namespace julienne {
namespace {

using MaterialTest = EngineTest;

TEST_F(MaterialTest, BlocksCompareByValueWhateverTheOrderOfSetting) {
    PropertyBlock a, b;
    a.SetFloat("_ShadeMin", 0.2f);
    a.SetColor("_TintColor", {1, 0, 0, 2});
    b.SetColor("_TintColor", {1, 0, 0, 2});
    b.SetFloat("_ShadeMin", 0.2f);
    EXPECT_EQ(a, b);
    // An alpha of 2 comes back as 2, so colours are not clamped to the range 0 to 1.
    EXPECT_EQ(a.GetColor("_TintColor").a, 2);
    // An unset float reads as 0, the same as one set to 0; only HasProperty tells the two apart.
    EXPECT_EQ(a.GetFloat("_Unset"), 0);
    EXPECT_FALSE(a.HasProperty("_Unset"));
    b.SetFloat("_ShadeMin", 0.3f);
    EXPECT_NE(a, b);
}

TEST_F(MaterialTest, MaterialsStartWithTheirShadersDeclarations) {
    const MaterialPtr food = Material::Create("food", Color::Hex(0xFF5A4E));
    EXPECT_EQ(food->GetShader(), Shader::Find("food"));
    for (const char* name : {"_GrillPower", "_OverfriedPower", "_ShadeColor", "_ShadowColor", "_HighliteColor",
                             "_SpecularColor", "_ShadeMin", "_ShadeMax", "_Shininess", "_AlphaX", "_AlphaY"}) {
        EXPECT_TRUE(food->HasProperty(name)) << name;
    }
    // A file's own declaration wins over the one of the part that it includes.
    EXPECT_EQ(food->GetFloat("_Shininess"), 36);
    EXPECT_EQ(food->state.blend, BlendMode::Opaque);

    const MaterialPtr liquid = Material::Create("liquid");
    for (const char* name : {"_TintColor", "_Transparency", "_WobbleX", "_WobbleZ", "_FillAmount"}) {
        EXPECT_TRUE(liquid->HasProperty(name)) << name;
    }
    EXPECT_TRUE(liquid->state.capped);
    EXPECT_TRUE(liquid->GetShader()->NeedsObjectSpace());
    EXPECT_TRUE(Material::Create("Custom/MaskedSpriteShader")->HasProperty("_AlphaMask"));

    // Clones are independent; texture transforms default to the identity.
    const MaterialPtr copy = food->Clone();
    copy->SetFloat("_GrillPower", 1);
    // The clone was given 1, so a 0 here shows that the two do not share a property block.
    EXPECT_EQ(food->GetFloat("_GrillPower"), 0);
    EXPECT_EQ(copy->GetTextureScale("_MainTex"), Vector2::One());
    copy->SetTextureOffset("_MainTex", {0.5f, 0});
    copy->SetTextureScale("_MainTex", {2, 3});
    EXPECT_EQ(copy->GetTextureOffset("_MainTex"), (Vector2{0.5f, 0}));
    EXPECT_EQ(copy->GetTextureScale("_MainTex"), (Vector2{2, 3}));
}

TEST_F(MaterialTest, AMissingShaderIsAnErrorAndTheMaterialIsLit) {
    EXPECT_EQ(Shader::Find("no such shader"), nullptr);
    const MaterialPtr material = Material::Create("no such shader either");
    EXPECT_EQ(material->GetShader(), Shader::Find("lit"));
    // One error comes from the direct Find and one from Create. Looking up the lit shader adds
    // none.
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(MaterialTest, NeighboursOfOneStyleMergeAndRenderersSplitTheBatch) {
    DrawSequence sequence{View{}};
    const FlatVertex quad[] = {{{0, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}, {{1, 0, 0}}};
    const TexturePtr picture = std::make_shared<Texture>(Bitmap(2, 2));
    sequence.AddQuads(quad, {});
    sequence.AddQuads(quad, {});
    sequence.AddQuads(quad, {.texture = picture});
    MeshRenderer& model = render_scene::AddModel("Model", render_scene::Sphere(1, Color::White(), 4), {});
    MeshRenderer& off = render_scene::AddModel("Off", render_scene::Sphere(1, Color::White(), 4), {});
    // Disabled before it is added, so the sequence must neither draw nor claim it.
    off.SetEnabled(false);
    sequence.AddRenderer(model);
    sequence.AddRenderer(off);
    sequence.AddQuads(quad, {.texture = picture});

    const std::vector<DrawSequence::Step>& steps = sequence.Steps();
    // Five draws that count make four steps: the two plain quads merged, the textured quad, the
    // model, and the textured quad again.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_TRUE(steps[0].flat);
    // Each quad becomes two triangles, so 4 shows that both plain quads ended up in one mesh.
    EXPECT_EQ(steps[0].items.front().mesh->TriangleCount(), 4);
    EXPECT_EQ(steps[1].items.front().overrides.GetTexture("_MainTex"), picture);
    EXPECT_FALSE(steps[2].flat);
    EXPECT_EQ(steps[2].items.size(), 1u);
    // This quad has the same texture as the one in step 1. Joining them would move it ahead of the
    // model in the drawing order.
    EXPECT_TRUE(steps[3].flat) << "a renderer ends the batch before it";
    EXPECT_EQ(sequence.Claimed(), (std::vector<const Renderer*>{&model}));
}

}  // namespace
}  // namespace julienne
