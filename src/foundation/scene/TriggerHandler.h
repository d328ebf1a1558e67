#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace julienne {

class Collider;
class TriggerHandler;

using TriggerHandlerEvent = Event<TriggerHandler&, Collider&>;

/// Relays what enters and leaves the trigger collider on its node, naming itself, so that one owner can listen to
/// several volumes.
class TriggerHandler : public Component {
public:
    TriggerHandlerEvent onIngredientEnteredEvent;
    /// Never raised; kept for owners that list all three.
    TriggerHandlerEvent onTriggerStayEvent;
    TriggerHandlerEvent onTriggerExitEvent;

    void OnTriggerEnter(Collider& other) override { onIngredientEnteredEvent.Raise(*this, other); }
    void OnTriggerExit(Collider& other) override { onTriggerExitEvent.Raise(*this, other); }
};

}  // namespace julienne
