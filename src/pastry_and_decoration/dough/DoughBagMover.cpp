/*
 * Drags a bag by the finger's movement across the level plane through the world origin. The input
 * methods only store values: a drag leaves the step since the last touch point, a joystick the
 * wanted turn. `OnUpdate` then eases the velocity and the rotation towards them each frame. A
 * press has to come before the first drag, or that step is measured from an old touch point.
 */
#include "pastry_and_decoration/dough/DoughBagMover.h"

#include "camera/CameraController.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace julienne {

void DoughBagMover::OnCreate() { _cameraController = Node::FindInScene<CameraController>(); }

std::optional<Vector3> DoughBagMover::HitOnPlane(Vector3 screenPosition) const {
    const Camera* camera = _cameraController ? _cameraController->CurrentCamera() : nullptr;
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y});
    const std::optional<float> along = _plane.Raycast(ray);
    if (!along) return std::nullopt;
    return ray.origin + ray.direction * *along;
}

void DoughBagMover::PointerDown(Vector3 position) {
    _startPointerPosition = position;
    if (const auto hit = HitOnPlane(position)) _startDragPosition = _previousTouchPosition = *hit;
}

void DoughBagMover::Drag(Vector3 position) {
    _endPointerPosition = position;
    if (const auto hit = HitOnPlane(position)) {
        _inputDelta = *hit - _previousTouchPosition;
        _previousTouchPosition = *hit;
    } else {
        _inputDelta = _velocity = {};
    }
}

void DoughBagMover::PointerUp(Vector3 /*position*/) { _inputDelta = _velocity = {}; }

void DoughBagMover::JoystickDrag(Vector2 joystick) {
    const float angle = joystick.x * (joystick.x > 0 ? maxRightRotate : maxLeftRotate);
    const Camera* camera = _cameraController ? _cameraController->CurrentCamera() : nullptr;
    Vector3 ahead = camera ? camera->GetNode().Up() : Vector3::Forward();
    // The camera's up direction, laid flat, is what looks like ahead on screen. If it is vertical
    // nothing remains of it, and the last wanted turn stays.
    ahead.y = 0;
    ahead = ahead.Normalized();
    if (ahead == Vector3::Zero()) return;
    _nextRotation = Quaternion::AngleAxis(angle, Vector3::Up()) * Quaternion::LookRotation(ahead);
}

void DoughBagMover::OnUpdate() {
    const float dt = Time::Delta();
    if (!(dt > 0)) return;
    const Vector3 v = _inputDelta / dt;
    Vector3 wanted{v.x * xInputMultiplier, v.y, v.z * zInputMultiplier};
    // With a frame of 0.02 seconds and a damping of 5, a tenth of the gap closes: a step of 0.1
    // units asks for 5 units a second and gets 0.5 from rest. The cap at 1 prevents overshoot on
    // long frames.
    _velocity = LerpUnclamped(_velocity, wanted, std::min(velocityDamping * dt, 1.0f));
    _velocity.y = 0;
    _velocity = ClampMagnitude(_velocity, maxVelocity);
    Node& node = GetNode();
    node.SetPosition(node.Position() + _velocity * dt);
    // The area is measured in the parent's space, so the clamp comes after the world move.
    node.SetLocalPosition(restrictiveArea.ClampPosition(node.LocalPosition()));
    node.SetRotation(Slerp(node.Rotation(), _nextRotation, std::min(rotationDamping * dt, 1.0f)));
    // No new finger point since the last frame: the bag comes to rest.
    if (!(_previousTouchPosition == _lastPreviousTouchPosition)) {
        _lastPreviousTouchPosition = _previousTouchPosition;
    } else {
        _inputDelta = _velocity = {};
    }
}

}  // namespace julienne
