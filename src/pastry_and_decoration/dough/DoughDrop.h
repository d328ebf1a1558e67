#pragma once

#include <string>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace julienne {

class Rigidbody;

/// One squeeze of dough: a small body that falls onto the surface below the bag and, once it has settled, moves to
/// the layer that the dough surface's camera sees. The dough's look is drawn from where the settled drops lie.
class DoughDrop : public Component {
public:
    enum class State { Default = 0, Ready = 1 };

    /// Seconds from the drop's creation to its move to `resultLayer`.
    static constexpr float kSettleSeconds = 0.3f;

    /// Authored for the look; the drop itself does not move it.
    Ref<Node> spriteTransform;
    /// Unused: the settle time is fixed.
    float makeKinematicDelay = 3;
    /// The name of the layer that a settled drop moves to.
    std::string resultLayer;

    void OnCreate() override;

private:
    State _currentState = State::Default;
    Ref<Rigidbody> _cachedRigidbody;
    Subscription _settle;
};

}  // namespace julienne
