#pragma once

#include <functional>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenEasing.h"

namespace julienne {

struct TweenState;

/// A tween or sequence that is playing. Handles share it; dropping one stops nothing, as the owner's death does that.
/// Tweens advance once a frame from the frame after they start, on scaled time unless told otherwise, and end with
/// their end values exactly.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    /// Calls `setter` each frame with a value that runs from `from` to `to`, for fades and the like.
    static Tween Float(Owner owner, float from, float to, float seconds, std::function<void(float)> setter,
                       TweenEasing easing = {}, Callback onComplete = {});

    /// Stops it where it is; the completion is not called.
    void Kill();
    /// Jumps to the end values and calls the completion, unless it has ended already.
    void Complete();
    /// False once it has ended, been killed or lost its owner.
    bool IsActive() const;
    /// Seconds that it has played.
    float Elapsed() const;

private:
    std::shared_ptr<TweenState> _state;
};

}  // namespace julienne
