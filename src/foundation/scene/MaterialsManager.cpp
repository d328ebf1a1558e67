/*
 * Replaces a renderer's material with a shared one of the same shader and carries the old values
 * over as property overrides. MaterialsOptimizer starts this for the renderers under its node;
 * Optimize finds the match through FindMaterial and copies what MovedProperties lists. Properties
 * outside that list are not carried over.
 */
#include "foundation/scene/MaterialsManager.h"

#include <array>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace julienne {

namespace {

// The flag picks the color or the float accessors, so it must fit the property's type in the
// shader.
struct MovedProperty {
    PropertyId id;
    bool isColor;
};

/// Looked up once a process, in this order.
const std::array<MovedProperty, 10>& MovedProperties() {
    static const std::array<MovedProperty, 10> properties{{
        {MaterialsManager::ShadowColorName, true},
        {MaterialsManager::ShadeColorName, true},
        {MaterialsManager::ShadeMinName, false},
        {MaterialsManager::ShadeMaxName, false},
        {MaterialsManager::TintColorName, true},
        {MaterialsManager::HighliteColorName, true},
        {MaterialsManager::SpecularColorName, true},
        {MaterialsManager::ShininessName, false},
        {MaterialsManager::AlphaXName, false},
        {MaterialsManager::AlphaYName, false},
    }};
    return properties;
}

}  // namespace

MaterialPtr MaterialsManager::FindMaterial(const Shader* shader) const {
    for (const MaterialPtr& material : materials) {
        // Shaders are compared by pointer, and empty slots in the authored list are skipped.
        if (material && material->GetShader() == shader) return material;
    }
    return nullptr;
}

void MaterialsManager::Optimize(Renderer* renderer) const {
    if (!renderer || !renderer->material) return;
    // Held, so that it outlives the swap.
    const MaterialPtr old = renderer->material;
    const MaterialPtr shared = FindMaterial(old->GetShader());
    if (!shared) return;
    renderer->material = shared;
    // Starting from the renderer's own block keeps the overrides it already has under other ids.
    PropertyBlock block = renderer->properties;
    for (const MovedProperty& property : MovedProperties()) {
        // No override is written here for a property that the old material lacks.
        if (!old->HasProperty(property.id)) continue;
        if (property.isColor) {
            block.SetColor(property.id, old->GetColor(property.id));
        } else {
            block.SetFloat(property.id, old->GetFloat(property.id));
        }
    }
    renderer->properties = std::move(block);
}

void MaterialsOptimizer::OnStart() {
    MaterialsManager* manager = MaterialsManager::Instance();
    if (!manager) return;
    for (Renderer* renderer : GetNode().GetAllInChildren<Renderer>()) manager->Optimize(renderer);
}

}  // namespace julienne
