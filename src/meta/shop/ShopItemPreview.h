#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace julienne {

class MTweenAnimation;

/// Three optional timelines of a shop item's model, for the editor to bind.
class ShopItemPreview final : public Component {
public:
    Ref<MTweenAnimation> unlockAnimation;
    Ref<MTweenAnimation> defaultAnimation;
    Ref<MTweenAnimation> idleAnimationAnimation;

    void PlayUnlockAnimation(Callback callback = {});
    void PlayDefaultAnimation(Callback callback = {});
    void PlayIdleAnimation(Callback callback = {});

    void OnCreate() override;

private:
    void Play(MTweenAnimation* animation, Callback callback);
};

}  // namespace julienne
