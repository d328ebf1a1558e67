#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Routine.h"
#include "pastry_and_decoration/decoration/ShakerParticle.h"

namespace julienne {

/// A soft sprinkle that splashes where it lands: it slows, freezes after a while and spreads once.
class ShakerBlob : public ShakerParticle {
public:
    struct Animation {
        MinMaxVector3 scale{Vector3::One(), Vector3::One()};
        /// Seconds.
        MinMaxFloat delay, duration{0.2f, 0.2f};
        Curve curve = Curve::Linear();
    };

    /// Holds its colliders; may be empty.
    Ref<Node> colliderRoot;
    bool disableColliderAfterCollision = true;
    float dragAfterCollision = 5;
    /// Seconds.
    float freezeAfterCollisioDelay = 0.3f;
    std::vector<Animation> spillAnimations;

    bool IsSpilled() const { return _isSpilled; }

protected:
    void Collided(const Collision& collision) override;

private:
    bool _isSpilled = false;
    Subscriptions _freezes;
    Subscription _spill;
};

}  // namespace julienne
