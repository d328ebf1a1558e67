#pragma once

#include "engine/physics/Collision.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace julienne {

class CollisionHandler;

/// The handler that heard it and what it learnt of the touch.
using CollisionHandlerEvent = Event<CollisionHandler&, const Collision&>;

/// Relays a solid body's collisions as events that carry the handler.
class CollisionHandler final : public Component {
public:
    CollisionHandlerEvent onCollisionEnterEvent;
    /// Never raised.
    CollisionHandlerEvent onCollisionStayEvent;
    CollisionHandlerEvent onCollisionExitEvent;

    void OnCollisionEnter(const Collision& collision) override { onCollisionEnterEvent.Raise(*this, collision); }
    void OnCollisionExit(const Collision& collision) override { onCollisionExitEvent.Raise(*this, collision); }
};

}  // namespace julienne
