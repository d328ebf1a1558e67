/*
 * Switches a bubble's node on and off around its animations; with no animation the same steps run
 * at once, so the callback still comes.
 */
#include "restaurant/bubbles/BubbleMotion.h"

#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "restaurant/bubbles/EmojiIcons.h"

namespace julienne::bubble_motion {

void Show(Component& bubble, MTweenAnimation* show, EmojiIcons& icons, Callback callback) {
    bubble.GetNode().SetActive(true);
    if (show) {
        // The handler is registered before playback starts, so it is in place whenever the end
        // comes.
        OnNextEnd(*show, &bubble, [callback = std::move(callback)] {
            if (callback) callback();
        });
        show->PlayForwardFromStart();
    } else if (callback) {
        callback();
    }
    // Runs without waiting for the pop-in, so icon delays count from this call.
    icons.ShowIngredients();
}

void Hide(Component& bubble, MTweenAnimation* hide, bool fromStart, Callback callback) {
    auto done = [&bubble, callback = std::move(callback)] {
        // Deactivation comes before the callback, so a callback that shows the bubble again is not
        // undone.
        bubble.GetNode().SetActive(false);
        if (callback) callback();
    };
    if (!hide) {
        done();
        return;
    }
    OnNextEnd(*hide, &bubble, std::move(done));
    if (fromStart) {
        hide->PlayForwardFromStart();
    } else {
        hide->PlayForward();
    }
}

}  // namespace julienne::bubble_motion
