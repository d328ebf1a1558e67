/*
 * Puts a model's timelines at their begin state on creation, then plays one from its start on
 * request and reports its end once.
 */
#include "meta/shop/ShopItemPreview.h"

#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"

namespace julienne {

void ShopItemPreview::OnCreate() {
    for (const Ref<MTweenAnimation>& animation : {unlockAnimation, defaultAnimation, idleAnimationAnimation}) {
        if (animation) animation->SetBeginState();
    }
}

void ShopItemPreview::Play(MTweenAnimation* animation, Callback callback) {
    // An unbound timeline returns here, before the callback is registered, so the callback does
    // not run.
    if (!animation) return;
    // Registered before playing, so that an end reached during the start itself is heard.
    OnNextEnd(*animation, this, [callback] {
        if (callback) callback();
    });
    animation->PlayForwardFromStart();
}

void ShopItemPreview::PlayUnlockAnimation(Callback callback) { Play(unlockAnimation.Get(), std::move(callback)); }
void ShopItemPreview::PlayDefaultAnimation(Callback callback) { Play(defaultAnimation.Get(), std::move(callback)); }
void ShopItemPreview::PlayIdleAnimation(Callback callback) { Play(idleAnimationAnimation.Get(), std::move(callback)); }

}  // namespace julienne
