#pragma once

#include "engine/physics/Collision.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace julienne {

class Collider;
class Rigidbody;
class Spline;

/// One drop of sauce, and a control point of the line it belongs to. Over the food it stays; elsewhere it falls
/// through after `colliderLifetime` and goes, with its point of the line, after `objectLifetime`.
class SauceComponent : public Component {
public:
    Ref<Rigidbody> rigidBody;
    Vector3 force{0, -10, 0};
    ForceMode forceMode = ForceMode::VelocityChange;
    /// The node that the line passes through; the drop's own node when empty.
    Ref<Node> splineSegment;
    Ref<julienne::Collider> collider;
    /// Seconds.
    float colliderLifetime = 1;
    float objectLifetime = 2;

    Node& SplineSegment() const { return splineSegment ? *splineSegment : GetNode(); }
    void Initialize(bool isInTargetArea, Spline* line);

private:
    Subscription _colliderTimer, _objectTimer;
};

}  // namespace julienne
