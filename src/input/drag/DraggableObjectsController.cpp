/*
 * Turns screen positions into points on a horizontal plane and feeds them to one held Draggable.
 * PointerDown picks and raises it, Drag updates its plane point, and PointerUp releases it.
 * SetLevel must have supplied a camera controller first, or no ray is cast and no pick happens.
 */
#include "input/drag/DraggableObjectsController.h"

#include "camera/CameraController.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "input/drag/Draggable.h"
#include "level/Level.h"

namespace julienne {

void DraggableObjectsController::OnCreate() {
    // The height is read once here, so later changes to underGroundDistance do not move the plane.
    _intersectionPlane = Plane(Vector3::Up(), {0, underGroundDistance, 0});
    _dragObjectsLayer = Layers::Find(dragObjectsLayerName);
}

void DraggableObjectsController::SetLevel(Level& level) {
    _cachedLevel = &level;
    _cachedCameraController = dynamic_cast<CameraController*>(level.CameraController());
}

std::optional<Ray> DraggableObjectsController::RayAt(Vector3 position) const {
    if (!_cachedCameraController || !_cachedCameraController->currentCamera) return std::nullopt;
    return _cachedCameraController->currentCamera->ScreenPointToRay({position.x, position.y});
}

void DraggableObjectsController::PointerDown(Vector3 position) {
    const std::optional<Ray> ray = RayAt(position);
    if (!ray || _dragObjectsLayer < 0) return;
    const std::optional<RaycastHit> hit =
        Physics::Raycast(*ray, Physics::kMaxRayLength, Layers::Bit(_dragObjectsLayer));
    if (!hit || !hit->rigidbody) return;
    Draggable* draggable = hit->rigidbody->Get<Draggable>();
    if (!draggable) return;
    // Checked before the old object is put down, so a ray that misses the plane leaves the current
    // hold untouched.
    const std::optional<float> distance = _intersectionPlane.Raycast(*ray);
    if (!distance) return;
    // A new pick puts the old object down, so that no body stays kinematic for good.
    if (_currentDraggableObject && _currentDraggableObject.Get() != draggable) _currentDraggableObject->Put();
    _currentDraggableObject = draggable;
    const Vector3 planePoint = ray->GetPoint(*distance);
    draggable->_intersectionPosition = planePoint;
    // Keeps the horizontal gap between object and finger. An object at (3, 1, 4) with plane point
    // (2, 5, 4) gets offset (1, 0, 0) and rises to (3, 5, 4), straight above its start.
    const Vector3 offset = (draggable->GetNode().Position() - planePoint).WithY(0);
    draggable->RaiseUp(raiseUpDuration, raiseUpCurve, offset);
}

void DraggableObjectsController::Drag(Vector3 position) {
    if (!_currentDraggableObject) return;
    const std::optional<Ray> ray = RayAt(position);
    if (!ray) return;
    // On a miss the last plane point stays in force.
    if (const auto distance = _intersectionPlane.Raycast(*ray)) {
        _currentDraggableObject->_intersectionPosition = ray->GetPoint(*distance);
    }
}

void DraggableObjectsController::PointerUp(Vector3 position) {
    if (!_currentDraggableObject) return;
    Drag(position);
    _currentDraggableObject->Put();
    _currentDraggableObject = nullptr;
}

}  // namespace julienne
