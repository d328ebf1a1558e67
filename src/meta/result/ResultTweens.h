#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/reactive/Subscription.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

/// Plays a timeline forward from its begin and calls back once at its end, then drops the listener. A missing
/// timeline, or one without entries (which would never end), calls back on the spot. The listener belongs to
/// `owner`, so nothing comes after the owner has gone.
inline Subscription PlayForwardThen(MTweenAnimation* animation, Owner owner, Callback onEnd, bool fromStart = true) {
    if (!animation || animation->tweensInfos.empty()) {
        if (animation) animation->SetEndState();
        Call(onEnd);
        return {};
    }
    auto once = std::make_shared<Subscription>();
    *once = animation->OnSetEndState().Add(owner, [once, onEnd] {
        once->Dispose();
        Call(onEnd);
    });
    fromStart ? animation->PlayForwardFromStart() : animation->PlayForward();
    return *once;
}

inline void PlayForward(MTweenAnimation* animation) {
    if (animation) animation->PlayForwardFromStart();
}
inline void SetBegin(MTweenAnimation* animation) {
    if (animation) animation->SetBeginState();
}
inline void SetEnd(MTweenAnimation* animation) {
    if (animation) animation->SetEndState();
}

/// The time from the earliest entry's start to the timeline's end; 0 without entries.
inline float GetDurationWithoutMinDelay(const MTweenAnimation* animation) {
    if (!animation || animation->tweensInfos.empty()) return 0;
    float minDelay = animation->tweensInfos.front().delay;
    for (const TweenInfo& info : animation->tweensInfos) minDelay = std::min(minDelay, info.delay);
    return animation->Duration() - minDelay;
}

}  // namespace julienne
