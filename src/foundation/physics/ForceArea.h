#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace julienne {

/// On a trigger: pulls every body that stays inside onto a plane with a proportional-derivative controller, so that
/// the point of its collider nearest the plane comes to rest on it. The plane runs through `toTransform` and faces
/// its forward axis, and follows it.
class ForceArea final : public Component {
public:
    Ref<Node> toTransform;
    float frequency = 10;
    float damping = 4;

    const Plane& CurrentPlane() const { return _plane; }

    void OnCreate() override { UpdatePlane(); }
    void OnTriggerStay(Collider& other) override;

private:
    void UpdatePlane();

    Plane _plane;
};

}  // namespace julienne
