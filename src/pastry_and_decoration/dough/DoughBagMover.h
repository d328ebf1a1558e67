#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "input/IInteractable.h"
#include "input/movers/IMover.h"
#include "input/movers/RestrictiveArea.h"

namespace julienne {

class CameraController;

/// A stand-alone drag mover for a piping bag: the finger's movement on the floor plane sets an eased velocity, and a
/// joystick turns the bag. The bags in play use the shared `Mover`; this one is kept for templates that want it.
class DoughBagMover : public Component, public IMover, public IJoystickInteractable {
public:
    /// Easing rates, per second, and the speed limit, units a second.
    float rotationDamping = 5;
    float velocityDamping = 5;
    float maxVelocity = 50;
    float xInputMultiplier = 1;
    float zInputMultiplier = 1;
    /// Degrees of turn at the full left and right deflection.
    float maxLeftRotate = 0;
    float maxRightRotate = 0;
    struct RestrictiveArea restrictiveArea;

    Node& SceneObject() const override { return GetNode(); }
    Vector3 StartDragPosition() const override { return _startDragPosition; }
    Vector3 PreviousTouchPosition() const override { return _previousTouchPosition; }
    Vector3 InputDelta() const override { return _inputDelta; }
    const struct RestrictiveArea& RestrictiveArea() const override { return restrictiveArea; }
    Vector3 Velocity() const { return _velocity; }
    void SetEnable(bool enable) override { SetEnabled(enable); }
    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;
    void JoystickPointerDown(Vector3) override {}
    void JoystickDrag(Vector2 joystick) override;
    void JoystickPointerUp(Vector3) override {}

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::optional<Vector3> HitOnPlane(Vector3 screenPosition) const;

    Ref<CameraController> _cameraController;
    Plane _plane{Vector3::Up(), Vector3::Zero()};
    Vector3 _lastPreviousTouchPosition;
    Vector3 _velocity;
    Vector3 _inputDelta;
    Vector3 _startDragPosition;
    Vector3 _previousTouchPosition;
    Vector3 _startPointerPosition;
    Vector3 _endPointerPosition;
    Quaternion _nextRotation = Quaternion::Identity();
};

}  // namespace julienne
