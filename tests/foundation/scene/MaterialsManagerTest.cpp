#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "foundation/scene/MaterialsManager.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class MaterialsManagerTest : public EngineTest {
protected:
    void SetUp() override {
        manager = &Node::Create("MaterialsManager").Add<MaterialsManager>([&](MaterialsManager& m) {
            m.materials = {sharedLit, otherLit};
        });
    }

    MeshRenderer& RendererWith(MaterialPtr material, Node* parent = nullptr) {
        return MeshRenderer::AddTo(Node::Create("Part", parent), nullptr, std::move(material));
    }

    MaterialPtr sharedLit = Material::Create("lit", Color::White());
    MaterialPtr otherLit = Material::Create("lit", Color::Hex(0x00FF00));
    MaterialsManager* manager = nullptr;
};

TEST_F(MaterialsManagerTest, TheFirstSharedMaterialOfTheShaderIsTaken) {
    EXPECT_EQ(manager->FindMaterial(sharedLit->GetShader()), sharedLit);
    EXPECT_EQ(manager->FindMaterial(Shader::Find("unlit")), nullptr);
    MeshRenderer& renderer = RendererWith(Material::Create("lit"));
    manager->Optimize(&renderer);
    EXPECT_EQ(renderer.material, sharedLit);
}

TEST_F(MaterialsManagerTest, OnlyTheOldMaterialsOwnValuesMoveAndOtherOverridesStay) {
    const MaterialPtr old = Material::Create("lit");
    old->SetColor(MaterialsManager::TintColorName, Color::Hex(0xFF0000));
    old->SetFloat(MaterialsManager::ShininessName, 12);
    MeshRenderer& renderer = RendererWith(old);
    renderer.properties.SetFloat("_Wobble", 3);
    manager->Optimize(&renderer);

    EXPECT_EQ(renderer.material, sharedLit);
    EXPECT_EQ(renderer.properties.GetColor(MaterialsManager::TintColorName), Color::Hex(0xFF0000));
    EXPECT_FLOAT_EQ(renderer.properties.GetFloat(MaterialsManager::ShininessName), 12);
    EXPECT_FALSE(renderer.properties.HasProperty(MaterialsManager::ShadowColorName));
    EXPECT_FLOAT_EQ(renderer.properties.GetFloat("_Wobble"), 3);
}

TEST_F(MaterialsManagerTest, ARendererWithoutAMatchingSharedMaterialIsLeftAlone) {
    const MaterialPtr unlit = Material::Create("unlit");
    unlit->SetColor(MaterialsManager::TintColorName, Color::White());
    MeshRenderer& renderer = RendererWith(unlit);
    manager->Optimize(&renderer);
    manager->Optimize(nullptr);
    EXPECT_EQ(renderer.material, unlit);
    EXPECT_TRUE(renderer.properties.IsEmpty());
}

TEST_F(MaterialsManagerTest, TheOptimizerSkipsRenderersOnInactiveNodes) {
    Node& root = Node::Create("Model");
    MeshRenderer& shown = RendererWith(Material::Create("lit"), &root);
    const MaterialPtr own = Material::Create("lit");
    MeshRenderer& hidden = RendererWith(own, &root);
    hidden.GetNode().SetActive(false);
    root.Add<MaterialsOptimizer>();
    Step();
    EXPECT_EQ(shown.material, sharedLit);
    EXPECT_EQ(hidden.material, own);
}

}  // namespace
}  // namespace julienne
