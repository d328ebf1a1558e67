#include "restaurant/bubbles/BaseEmoji.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"

namespace julienne {

void BaseEmoji::Show(Callback callback) {
    GetNode().SetActive(true);
    if (showAnimation) {
        OnNextEnd(*showAnimation, this, [callback = std::move(callback)] {
            if (callback) callback();
        });
        showAnimation->PlayForwardFromStart();
    } else if (callback) {
        callback();
    }
    icons.ShowIngredients();
}

void BaseEmoji::Hide(bool fromStart, Callback callback) {
    auto done = [this, callback = std::move(callback)] {
        GetNode().SetActive(false);
        if (callback) callback();
    };
    if (!hideAnimation) {
        done();
        return;
    }
    OnNextEnd(*hideAnimation, this, std::move(done));
    if (fromStart) {
        hideAnimation->PlayForwardFromStart();
    } else {
        hideAnimation->PlayForward();
    }
}

void BaseEmoji::ResetTweens() {
    if (hideAnimation) hideAnimation->SetBeginState();
    if (showAnimation) showAnimation->SetBeginState();
}

void BaseEmoji::UpdateViewWidth(RectTransform& view) const {
    const int extra = std::max(0, icons.Count() - maxIngredientsCountForDefaultViewWidth);
    view.SetWidth(defaultViewWidth + additionalViewWidthPerIngredient * static_cast<float>(extra));
}

}  // namespace julienne
