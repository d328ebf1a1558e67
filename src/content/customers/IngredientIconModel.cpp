/*
 * Polls the icon after each update and refits the renderer's mesh, material, scale and rotation
 * only when the ingredient changes.
 */
#include "content/customers/IngredientIconModel.h"

#include <algorithm>

#include "content/foods/FoodModel.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "restaurant/bubbles/RecipeEmojiIngredient.h"

namespace julienne::content {

void IngredientIconModel::OnLateUpdate() {
    if (!icon || !model) return;
    const IngredientType type = icon->CurrentIngredientType();
    Node& node = model->GetNode();
    // The flag lets the first pass through even if the icon starts at None, which _shown already
    // holds.
    if (!_isShown || type != _shown) {
        _shown = type;
        _isShown = true;
        const Food* food = FindFood(type);
        // The type is already recorded, so the model stays hidden with no further lookup until the
        // type changes.
        if (!food) {
            model->SetEnabled(false);
            return;
        }
        const FoodModel& look = FoodModel::Of(*food);
        model->mesh = look.iconMesh;
        model->material = Material::Create("food", Color::White(), look.texture);
        const Vector3 extent = look.iconMesh ? look.iconMesh->GetBounds().size : Vector3::One();
        // Bounds of 2 x 4 x 1 with size 1 give scale 0.25; the floor avoids dividing by zero.
        const float largest = std::max({extent.x, extent.y, extent.z, 0.01f});
        node.SetLocalScale(size / largest);
        node.SetLocalRotation(look.iconRotation);
        model->SetEnabled(true);
    }
}

}  // namespace julienne::content
