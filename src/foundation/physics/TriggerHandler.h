#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace julienne {

class Collider;
class TriggerHandler;

/// The handler that heard it and the other collider.
using TriggerHandlerEvent = Event<TriggerHandler&, Collider&>;

/// Relays a trigger volume's enter and exit as events that carry the handler, so that one owner can listen to
/// several volumes. Owners add and remove their listeners on the fields.
class TriggerHandler final : public Component {
public:
    TriggerHandlerEvent onIngredientEnteredEvent;
    /// Never raised.
    TriggerHandlerEvent onTriggerStayEvent;
    TriggerHandlerEvent onTriggerExitEvent;

    void OnTriggerEnter(Collider& other) override { onIngredientEnteredEvent.Raise(*this, other); }
    void OnTriggerExit(Collider& other) override { onTriggerExitEvent.Raise(*this, other); }
};

}  // namespace julienne
