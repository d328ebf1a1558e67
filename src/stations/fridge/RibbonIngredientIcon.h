#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne {

/// One ingredient on the recipe ribbon: its picture, a cross when the recipe forbids it, and a tick while it lies on
/// the scales.
class RibbonIngredientIcon : public Component {
public:
    Ref<Node> forbiddenMark;
    Ref<Node> readyMark;

    julienne::IngredientType IngredientType() const { return _type; }
    bool IsCorrect() const { return _isCorrect; }
    bool IsReady() const { return _isReady; }
    void Init(julienne::IngredientType type, bool isCorrect);
    /// The cross shows on forbidden ingredients only.
    void TryShowForbidden();
    void ShowReadyIndicator();
    void HideReadyIndicator();

private:
    julienne::IngredientType _type = julienne::IngredientType::None;
    bool _isCorrect = true;
    bool _isReady = false;
};

}  // namespace julienne
