#pragma once

#include "engine/reactive/Event.h"
#include "foundation/tween/TweenTypes.h"

namespace julienne {

/// What a single tween and a timeline have in common. To wait for the end, add a listener to `OnSetEndState` that
/// first removes the event's run-time listeners (`RemoveAll`) and then goes on.
class IMTween {
public:
    virtual ~IMTween() = default;

    virtual Event<>& OnSetBeginState() = 0;
    virtual Event<>& OnSetEndState() = 0;
    virtual MTweenState CurrentState() const = 0;
    /// Seconds.
    virtual float CurrentTime() const = 0;
    virtual float Duration() const = 0;
    virtual void PlayForward() = 0;
    virtual void Pause() = 0;
    virtual void PlayBackward() = 0;
    /// Jumps to the begin without playing, raising the begin event unless it is there already.
    virtual void SetBeginState() = 0;
    virtual void SetEndState() = 0;
};

}  // namespace julienne
