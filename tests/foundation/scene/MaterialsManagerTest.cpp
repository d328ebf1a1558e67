/*
 * Checks that MaterialsManager::Optimize replaces a renderer's material by the first shared one
 * with the same shader, and keeps the look by moving the old material's own values into the
 * renderer's property overrides. Where no shared material fits, the renderer stays as it was.
 * MaterialsOptimizer applies this to the renderers below its node and passes over inactive ones.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "foundation/scene/MaterialsManager.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class MaterialsManagerTest : public EngineTest {
protected:
    void SetUp() override {
        // The order of the list matters: both lit materials use the same shader, and the tests
        // expect sharedLit because it comes first.
        manager = &Node::Create("MaterialsManager").Add<MaterialsManager>([&](MaterialsManager& m) {
            m.materials = {sharedLit, otherLit, sharedUnlit};
        });
    }

    MeshRenderer& RendererWith(MaterialPtr material, Node* parent = nullptr) {
        return MeshRenderer::AddTo(Node::Create("Part", parent), nullptr, std::move(material));
    }

    // These members are built after the EngineTest base and before SetUp, which hands them to the
    // manager.
    MaterialPtr sharedLit = Material::Create("lit", Color::White());
    MaterialPtr otherLit = Material::Create("lit", Color::Hex(0x00FF00));
    MaterialPtr sharedUnlit = Material::Create("unlit");
    MaterialsManager* manager = nullptr;
};

TEST_F(MaterialsManagerTest, TheFirstSharedMaterialOfTheShaderIsTaken) {
    EXPECT_EQ(manager->FindMaterial(sharedLit->GetShader()), sharedLit);
    EXPECT_EQ(manager->FindMaterial(Shader::Find("glass")), nullptr);
    MeshRenderer& renderer = RendererWith(Material::Create("lit"));
    manager->Optimize(&renderer);
    EXPECT_EQ(renderer.material, sharedLit);
}

TEST_F(MaterialsManagerTest, OnlyTheOldMaterialsOwnValuesMoveAndOtherOverridesStay) {
    // The unlit shader has no shadow colour.
    const MaterialPtr old = Material::Create("unlit");
    old->SetColor(MaterialsManager::TintColorName, Color::Hex(0xFF0000));
    MeshRenderer& renderer = RendererWith(old);
    // This override belongs to the renderer and not to its material, so the swap has to leave it
    // in place.
    renderer.properties.SetFloat("_Wobble", 3);
    manager->Optimize(&renderer);

    EXPECT_EQ(renderer.material, sharedUnlit);
    EXPECT_EQ(renderer.properties.GetColor(MaterialsManager::TintColorName), Color::Hex(0xFF0000));
    EXPECT_FALSE(renderer.properties.HasProperty(MaterialsManager::ShadowColorName));
    EXPECT_FLOAT_EQ(renderer.properties.GetFloat("_Wobble"), 3);
    // The tint and _Wobble make two; a third entry would mean that a value the old material does
    // not have was written as well.
    EXPECT_EQ(renderer.properties.Entries().size(), 2u);
}

TEST_F(MaterialsManagerTest, ALitMaterialKeepsItsLookThroughItsOverrides) {
    const MaterialPtr old = Material::Create("lit");
    old->SetFloat(MaterialsManager::ShadeMinName, -0.8f);
    old->SetColor(MaterialsManager::ShadowColorName, Color::Hex(0x503080));
    // The shared value differs from the old -0.8, so a missing override would show as 0.1 on
    // screen.
    sharedLit->SetFloat(MaterialsManager::ShadeMinName, 0.1f);
    MeshRenderer& renderer = RendererWith(old);
    manager->Optimize(&renderer);
    EXPECT_EQ(renderer.material, sharedLit);
    EXPECT_FLOAT_EQ(renderer.properties.GetFloat(MaterialsManager::ShadeMinName), -0.8f);
    EXPECT_EQ(renderer.properties.GetColor(MaterialsManager::ShadowColorName), Color::Hex(0x503080));
    // Shininess was never set on the old material, so the override is compared with whatever that
    // material reports and not with a fixed number.
    EXPECT_FLOAT_EQ(renderer.properties.GetFloat(MaterialsManager::ShininessName),
                    old->GetFloat(MaterialsManager::ShininessName));
    EXPECT_FALSE(renderer.properties.HasProperty(MaterialsManager::TintColorName));
}

TEST_F(MaterialsManagerTest, ARendererWithoutAMatchingSharedMaterialIsLeftAlone) {
    const MaterialPtr glass = Material::Create("glass");
    // With a colour to move, the check for empty overrides also shows that nothing is written
    // before a shared material has been found.
    glass->SetColor(MaterialsManager::TintColorName, Color::White());
    MeshRenderer& renderer = RendererWith(glass);
    manager->Optimize(&renderer);
    // A null renderer is accepted and ignored.
    manager->Optimize(nullptr);
    EXPECT_EQ(renderer.material, glass);
    EXPECT_TRUE(renderer.properties.IsEmpty());
}

TEST_F(MaterialsManagerTest, TheOptimizerSkipsRenderersOnInactiveNodes) {
    Node& root = Node::Create("Model");
    MeshRenderer& shown = RendererWith(Material::Create("lit"), &root);
    const MaterialPtr own = Material::Create("lit");
    MeshRenderer& hidden = RendererWith(own, &root);
    // Switched off before the optimizer is added, so the optimizer never meets this renderer while
    // it is active.
    hidden.GetNode().SetActive(false);
    root.Add<MaterialsOptimizer>();
    Step();
    EXPECT_EQ(shown.material, sharedLit);
    EXPECT_EQ(hidden.material, own);
}

}  // namespace
}  // namespace julienne
