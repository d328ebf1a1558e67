#pragma once

#include "engine/animation/AnimationClip.h"

namespace julienne {

/// Implemented by components that hear the events of the clips that an animator on their node plays. The receiver
/// picks the method by `event.function` and passes it `event.argument`.
class ClipEventReceiver {
public:
    virtual void OnClipEvent(const ClipEvent& event) = 0;

protected:
    ~ClipEventReceiver() = default;
};

}  // namespace julienne
