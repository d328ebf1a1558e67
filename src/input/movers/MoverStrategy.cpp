/*
 * The geometry and motion that the drag strategies build on. Screen points are cast onto the drag
 * plane, a derived Tick makes a target velocity from them, and Integrate eases towards it, moves
 * the node and keeps it within its area. Headings take a separate path: AimAt only stores a
 * rotation, and Integrate turns the node towards it. With no current camera there are no plane
 * points and no new headings.
 */
#include "input/movers/MoverStrategy.h"

#include <cmath>

#include "camera/CameraController.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace julienne {
namespace {

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

MoverStrategy::MoverStrategy(Node& object, const MoverSettings& settings, bool world)
    : _object(&object), _settings(settings), _world(world), _cameraController(Node::FindInScene<CameraController>()) {
    if (!_cameraController) Log::Warning("Mover on \"{}\": no camera controller in the scene", object.Name());
}

std::optional<Vector3> MoverStrategy::HitOnPlane(Vector3 screenPosition) const {
    if (!_cameraController || !_cameraController->currentCamera || !IsFinite(screenPosition)) return std::nullopt;
    const Ray ray = _cameraController->currentCamera->ScreenPointToRay({screenPosition.x, screenPosition.y});
    const std::optional<float> distance = _plane.Raycast(ray);
    if (!distance) return std::nullopt;
    return ray.GetPoint(*distance);
}

std::optional<Vector3> MoverStrategy::PlanePointUnderObject() const {
    if (!_cameraController || !_cameraController->currentCamera) return std::nullopt;
    const Vector3 eye = _cameraController->currentCamera->GetNode().Position();
    const Vector3 toObject = _object->Position() - eye;
    // A camera within 0.00001 units of the object gives no usable direction for the ray.
    if (toObject.SqrMagnitude() < 1e-10f) return std::nullopt;
    const Ray ray(eye, toObject);
    const std::optional<float> distance = _plane.Raycast(ray);
    if (!distance) return std::nullopt;
    return ray.GetPoint(*distance);
}

void MoverStrategy::Integrate(Vector3 targetVelocity, float dt) {
    if (!(dt > 0.0f) || !_object || !IsFinite(targetVelocity)) return;
    Node& object = *_object;
    // With a damping of 5 and a step of 0.02 s the factor is 0.1: from rest, a target of 10 gives
    // a velocity of 1. Dropping y keeps the drag itself level.
    _newVel = Lerp(_newVel, targetVelocity, _settings.velocityDamping * dt).WithY(0);
    _newVel = ClampMagnitude(_newVel, _settings.maxVelocity);
    if (_world) {
        object.SetPosition(object.Position() + _newVel * dt);
    } else {
        object.SetLocalPosition(object.LocalPosition() + _newVel * dt);
    }
    // The area is given in local space, so the local position is clamped even when the move was
    // made in world space.
    object.SetLocalPosition(_settings.restrictiveArea.ClampPosition(object.LocalPosition()));
    if (_needUpdateRotation) {
        const float factor = _settings.rotationDamping * dt;
        if (_world) {
            object.SetRotation(Lerp(object.Rotation(), _nextRotation, factor));
        } else {
            object.SetLocalRotation(Lerp(object.LocalRotation(), _nextRotation, factor));
        }
    }
    // This runs after the move, so a step without a new point still moves the tool once before it
    // is brought to rest. A strategy that rebuilds its target in each Tick therefore goes on
    // closing the gap under a still finger, each time from zero velocity.
    if ((_previousTouchPosition - _lastPreviousTouchPosition).SqrMagnitude() >= 1e-10f) {
        _lastPreviousTouchPosition = _previousTouchPosition;
    } else {
        StopMotion();
    }
}

void MoverStrategy::JoystickDrag(Vector2 joystick) {
    // The limits are separate for each side: at x = 0.5 a right limit of 30 gives 15 degrees, and
    // at x = -0.5 a left limit of 30 gives -15.
    const float limit = joystick.x > 0 ? _settings.maxRightRotate : _settings.maxLeftRotate;
    AimAt(joystick.x * limit);
}

void MoverStrategy::AimAt(float degrees) {
    if (!_cameraController || !_cameraController->currentCamera || !std::isfinite(degrees)) return;
    // A level camera has a vertical up vector, which flattens to nothing; the earlier heading then
    // stays.
    const Vector3 forward = _cameraController->currentCamera->GetNode().Up().WithY(0).Normalized();
    // Looking straight along the floor's up has no screen up to follow.
    if (forward.SqrMagnitude() < 0.5f) return;
    const Vector3 heading = (Quaternion::AngleAxis(degrees, Vector3::Up()) * forward).Normalized();
    _nextRotation = Quaternion::LookRotation(heading, Vector3::Up());
}

}  // namespace julienne
