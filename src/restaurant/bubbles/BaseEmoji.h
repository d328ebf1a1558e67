#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "restaurant/bubbles/EmojiIcons.h"

namespace julienne {

class MTweenAnimation;
class RectTransform;

/// A bubble of ingredient icons whose body widens with the icon count.
class BaseEmoji : public Component {
public:
    EmojiIcons icons;
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;
    /// The body whose width follows the icons.
    Ref<RectTransform> ingredientsView;
    float defaultViewWidth = 222;
    int maxIngredientsCountForDefaultViewWidth = 2;
    float additionalViewWidthPerIngredient = 70;

    /// Activates the bubble, plays it in and schedules its icons; `callback` (may be empty) when it has appeared.
    void Show(Callback callback);
    /// Deactivates the bubble when it has gone.
    void Hide(bool fromStart, Callback callback);
    virtual void ResetTweens();
    void DestroyCurrentIngredients() { icons.DestroyCurrentIngredients(); }
    void UpdateViewWidth(RectTransform& view) const;

    void OnCreate() override { ResetTweens(); }
};

}  // namespace julienne
