#pragma once

#include "engine/core/Callback.h"
#include "engine/reactive/Subscription.h"

namespace julienne {

/// Delayed and repeated calls, on scaled time. None fires inside the call that makes it, nor in the same frame. They
/// follow their owner's life, not its activity. Those due in one frame fire in the order in which they were made.
class Timer {
public:
    /// A delay of 0 or less fires on the next frame.
    static Subscription After(Owner owner, float seconds, Callback callback);
    /// First after one period, and at most once a frame.
    static Subscription Every(Owner owner, float periodSeconds, Callback callback);
    static Subscription NextFrame(Owner owner, Callback callback);
    static Subscription EveryFrame(Owner owner, Callback callback);

    /// In the `steps`-th fixed step from now, before its physics.
    static Subscription AfterFixedSteps(Owner owner, int steps, Callback callback);
    static Subscription EveryFixedStep(Owner owner, Callback callback);

    // For the engine's loop.
    static void RunFrame();
    static void RunFixedStep();
};

}  // namespace julienne
