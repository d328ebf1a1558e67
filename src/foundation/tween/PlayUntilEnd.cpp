/*
 * Starts an animation and reports the end of one chosen tween through a callback.
 */
#include "foundation/tween/PlayUntilEnd.h"

#include "foundation/tween/MTween.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

void PlayUntilEnd(MTweenAnimation* animation, MTween* eventTween, Owner owner, Subscription& wait, Callback done) {
    if (!eventTween || !animation) return Call(done);
    // Added before play starts, so an end reached during that call is heard. `wait` is held by
    // reference and must outlive the listener.
    wait = eventTween->onSetEndState.Add(owner, [&wait, done] {
        wait.Dispose();
        Call(done);
    });
    animation->PlayForwardFromStart();
}

}  // namespace julienne
