#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/reactive/Subscription.h"

namespace julienne {

class MTween;
class MTweenAnimation;

/// Plays `animation` from its start and calls `done` once, when `eventTween` reaches its end state; at once when
/// either is missing, so that nothing waits for a timeline that is not there. `wait` holds the listener for `owner`.
void PlayUntilEnd(MTweenAnimation* animation, MTween* eventTween, Owner owner, Subscription& wait, Callback done);

}  // namespace julienne
