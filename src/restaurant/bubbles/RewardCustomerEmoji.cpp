/*
 * Plays a reward bubble in or out, with Show and Hide sharing Play, which also covers a missing
 * animation.
 */
#include "restaurant/bubbles/RewardCustomerEmoji.h"

#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"

namespace julienne {

void RewardCustomerEmoji::OnCreate() {
    if (hideAnimation) hideAnimation->SetBeginState();
    if (showAnimation) showAnimation->SetBeginState();
}

void RewardCustomerEmoji::Play(MTweenAnimation* animation, Callback onFinishCallback) {
    if (!animation) {
        // With nothing to play, the callback runs before Play returns, so a caller waiting for it
        // still goes on.
        if (onFinishCallback) onFinishCallback();
        return;
    }
    OnNextEnd(*animation, this, [onFinishCallback = std::move(onFinishCallback)] {
        if (onFinishCallback) onFinishCallback();
    });
    animation->PlayForwardFromStart();
}

void RewardCustomerEmoji::Show(Callback onFinishCallback) {
    // The opposite animation is stopped first, so the two do not drive the bubble at the same
    // time.
    if (hideAnimation) hideAnimation->Stop();
    Play(showAnimation, std::move(onFinishCallback));
}

void RewardCustomerEmoji::Hide(Callback onFinishCallback) {
    if (showAnimation) showAnimation->Stop();
    Play(hideAnimation, std::move(onFinishCallback));
}

}  // namespace julienne
