#pragma once

#include "engine/core/Callback.h"
#include "engine/math/Curve.h"
#include "engine/scene/Node.h"
#include "foundation/util/MinMax.h"

namespace julienne {

class Camera;

/// Flies an object of the scene towards the place behind an interface element, shrinking it on the way. Nothing in
/// the game makes one yet.
class IngameToUICollectable {
public:
    struct ObjectDesc {
        /// How far from the game camera the flight ends.
        float distanceToCamera = 26.77f;
        MinMaxFloat collectDelay;
        MinMaxFloat collectDuration{1, 1};
        MinMaxFloat velocity;
        MinMaxFloat velocityDamping;
        Curve collectVelocityCurve;
        Curve scaleCurve;
    };

    IngameToUICollectable(ObjectDesc desc, Node& objectTransform)
        : _currentDesc(desc), _objectTransform(&objectTransform) {}

    void SetCameras(Camera* gameCamera, Camera* uiCamera);
    /// The point at `distanceToCamera` on the game camera's line of sight to the element.
    void SetTargetTransform(const Node& uiElement);
    Vector3 FinishPosition() const { return _finishPosition; }
    /// The flight belongs to the object: it ends if the object goes first.
    void Collect(Callback onFinish);

private:
    ObjectDesc _currentDesc;
    Ref<Node> _objectTransform;
    Vector3 _finishPosition;
    Ref<Camera> _cachedGameCamera;
    Ref<Camera> _cachedUIGameCamera;
};

}  // namespace julienne
