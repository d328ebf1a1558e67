#pragma once

#include "engine/reactive/Event.h"
#include "input/IInteractable.h"

namespace julienne {

/// One way of playing the pan. The controller forwards the stage's start and stop and the player's pointer to it.
class IPanControllerStrategy : public IInteractable {
public:
    /// Raised when the strategy's game is over.
    virtual Event<>& OnQuickTimeEventsCompleted() = 0;
    virtual void StartInteract() = 0;
    virtual void StopInteract() = 0;
};

}  // namespace julienne
