#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "foundation/audio/Feedback.h"

namespace julienne {

class Collider;
class MTweenAnimation;

/// A tap's button on the machine's front: it goes down while pressed and springs back when let go.
class DrinkMachineButton : public Component {
public:
    /// Raised when the button is fully down.
    Event<> onPress;
    /// Raised on a release of a button that was fully down.
    Event<> onWringOut;
    /// Forward: the button going down.
    Ref<MTweenAnimation> clickAnimation;
    /// On the physics layer "Obstacle"; the machine finds the pressed tap by it.
    Ref<Collider> buttonCollider;
    /// Played as the button starts going down.
    Feedback pressFeedback;

    Event<>& OnPressEvent() { return onPress; }
    Event<>& OnWringOutEvent() { return onWringOut; }
    Collider* ButtonCollider() const { return buttonCollider; }

    void Press();
    void WringOut();

    void OnCreate() override;
    void OnDestroy() override;

private:
    Subscription _pressed;
};

}  // namespace julienne
