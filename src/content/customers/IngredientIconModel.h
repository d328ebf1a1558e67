#pragma once

#include "engine/scene/Component.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne {
class MeshRenderer;
class RecipeEmojiIngredient;
}  // namespace julienne

namespace julienne::content {

/// Shows the food of an ingredient icon as a small turning model over its backdrop, following the icon's kind.
class IngredientIconModel final : public Component {
public:
    Ref<RecipeEmojiIngredient> icon;
    Ref<MeshRenderer> model;
    /// Units of the model per unit of its node.
    float size = 1;

    void OnLateUpdate() override;

private:
    IngredientType _shown = IngredientType::None;
    bool _isShown = false;
};

}  // namespace julienne::content
