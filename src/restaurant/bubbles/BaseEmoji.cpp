/*
 * Leaves showing and hiding to the shared bubble motion and computes the body's width from the
 * icon count.
 */
#include "restaurant/bubbles/BaseEmoji.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "restaurant/bubbles/BubbleMotion.h"

namespace julienne {

void BaseEmoji::Show(Callback callback) { bubble_motion::Show(*this, showAnimation, icons, std::move(callback)); }

void BaseEmoji::Hide(bool fromStart, Callback callback) {
    bubble_motion::Hide(*this, hideAnimation, fromStart, std::move(callback));
}

// The show animation is reset last, so its begin state wins where both animations drive the same
// property.
void BaseEmoji::ResetTweens() {
    if (hideAnimation) hideAnimation->SetBeginState();
    if (showAnimation) showAnimation->SetBeginState();
}

void BaseEmoji::UpdateViewWidth(RectTransform& view) const {
    // With the defaults, five icons are three extra and give 222 + 3 * 70 = 432; one icon stays at
    // 222.
    const int extra = std::max(0, icons.Count() - maxIngredientsCountForDefaultViewWidth);
    view.SetWidth(defaultViewWidth + additionalViewWidthPerIngredient * static_cast<float>(extra));
}

}  // namespace julienne
