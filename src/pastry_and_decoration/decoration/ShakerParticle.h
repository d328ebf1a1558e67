#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "foundation/util/MinMax.h"

namespace julienne {

/// One sprinkle: a small body that falls from a shaker and stays where it lands. Landing in a dish's container
/// makes it one of the container's objects, so it travels and freezes with the food.
class ShakerParticle : public Component {
public:
    Ref<julienne::Rigidbody> rigidBody;
    bool freezeAfterCollision = true;
    MinMaxVector3 scale{Vector3::One(), Vector3::One()};
    /// Euler degrees.
    MinMaxVector3 rotation;
    bool addForce = false;
    MinMaxVector3 force;
    ForceMode forceMode = ForceMode::Force;
    bool addTorque = false;
    MinMaxVector3 torque;
    ForceMode torqueMode = ForceMode::Force;

    bool IsInsideTableware() const { return _isInsideTableware; }

    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override { Collided(collision); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual void Collided(const Collision& collision);

private:
    Ref<Node> _initialParent;
    bool _isInsideTableware = false;
};

}  // namespace julienne
