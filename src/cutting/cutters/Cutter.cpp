/*
 * Turns pointer gestures into cuts of the food under them, in two ways. `Cutter` records the swipe
 * from `PointerDown` and `Drag` and cuts once in `PointerUp`, while `SwipeCut` cuts inside `Drag`,
 * step by step. Both pass two screen points to `SwipeRays`, which returns a plane and a food for
 * each hit, and hand these to their own `CutObject`. Both take the camera from `cameraController`
 * at each use, so without a controller or a current camera they cut nothing.
 */
#include "cutting/cutters/Cutter.h"

#include "camera/CameraController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"
#include "level/Level.h"

namespace julienne {
namespace {

CuttableList AllCuttables() {
    CuttableList all;
    for (Cuttable* cuttable : Node::FindAllInScene<Cuttable>()) all.emplace_back(cuttable);
    return all;
}

/// The component follows the camera, as the line and the rays start there.
void FollowCamera(Node& node, const Camera* camera) {
    if (camera) node.SetPose(camera->GetNode().Position(), camera->GetNode().Rotation());
}

}  // namespace

// `source` must be a `Cutter`, as the cast is not checked. Only the settings are taken over; the
// drag state and the swipe's points stay as they are in the copy.
void Cutter::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const Cutter&>(source);
    lineMaterial = other.lineMaterial;
    collider = map(other.collider);
    cameraController = map(other.cameraController);
    raycastCount = other.raycastCount;
}

// Asked for anew at each use and not kept, so a change of camera takes effect at once. Callers
// must expect null.
const Camera* Cutter::CurrentCamera() const {
    const CameraController* controller = cameraController;
    return controller ? controller->CurrentCamera() : nullptr;
}

void Cutter::OnStart() { _cuttables = AllCuttables(); }

void Cutter::OnUpdate() { FollowCamera(GetNode(), CurrentCamera()); }

void Cutter::OnLateUpdate() {
    if (const Camera* camera = CurrentCamera()) PostRenderDrawLine(*camera);
}

// The swipe is kept in two forms: screen points for the rays of the cut, and viewport points for
// the line, which thus keeps its place on the screen if the camera moves during the drag.
void Cutter::PointerDown(Vector3 position) {
    _isDragging = true;
    _startRaycastPoint = position;
    if (const Camera* camera = CurrentCamera()) _startPoint = camera->ScreenToViewportPoint(position);
}

void Cutter::Drag(Vector3 position) {
    _endRaycastPoint = position;
    if (const Camera* camera = CurrentCamera()) _endPoint = camera->ScreenToViewportPoint(position);
}

void Cutter::PointerUp(Vector3) {
    // Cleared before the camera is checked, so that the line goes away even when no cut can be
    // made.
    _isDragging = false;
    const Camera* camera = CurrentCamera();
    if (!camera) return;
    for (const CutInfo& info : SwipeRays(*camera, _startRaycastPoint, _endRaycastPoint, raycastCount))
        if (Cuttable* cuttable = info.cuttable) CutObject(info.plane, *cuttable);
}

// The pieces stay where `TryCut` leaves them: the list is dropped on return, with no push and no
// change of parent, unlike in `SwipeCut`.
void Cutter::CutObject(const Plane& plane, Cuttable& cuttable) {
    CuttableList pieces;
    cuttable.TryCut({}, {1, 1, 1}, Quaternion::Identity(), plane, pieces);
}

void Cutter::PostRenderDrawLine(const Camera& camera) const {
    if (!_isDragging || !lineMaterial || &camera != CurrentCamera()) return;
    // Just beyond the near plane, so that it lies over the scene.
    const float depth = camera.nearClip * 1.01f;
    // Both ends get the same depth, so the line lies parallel to the screen. With a near plane at
    // 0.3 the depth is 0.303; at less than 0.3 the line would be clipped away.
    DebugLines::Draw(camera.ViewportToWorldPoint({_startPoint.x, _startPoint.y, depth}),
                     camera.ViewportToWorldPoint({_endPoint.x, _endPoint.y, depth}), Color::Black());
}

void SwipeCut::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const SwipeCut&>(source);
    cameraController = map(other.cameraController);
    raycastCount = other.raycastCount;
    swipeThreshold = other.swipeThreshold;
    force = other.force;
}

const Camera* SwipeCut::CurrentCamera() const {
    const CameraController* controller = cameraController;
    return controller ? controller->CurrentCamera() : nullptr;
}

void SwipeCut::OnStart() {
    _cuttables = AllCuttables();
    // Without a level the reference stays null, and `CutObject` then leaves the pieces under the
    // parent they have.
    if (Level* level = Node::FindInScene<Level>()) _cachedLevel = &level->GetNode();
}

void SwipeCut::OnUpdate() { FollowCamera(GetNode(), CurrentCamera()); }

void SwipeCut::PointerDown(Vector3 position) {
    _startRaycastPoint = position;
    // A new gesture measures its first step from where it starts, not from where the last one ended.
    _endRaycastPoint = position;
    if (const Camera* camera = CurrentCamera()) _startPoint = camera->ScreenToViewportPoint(position);
}

void SwipeCut::Drag(Vector3 position) {
    // Each step is measured from the previous `Drag` event, not from the last cut, because
    // `_endRaycastPoint` moves on even when nothing is cut. With a threshold of 10, two moves of 6
    // in a row cut nothing. At the default of 0 each event passes, and `SwipeRays` drops a step of
    // no length.
    if ((position - _endRaycastPoint).Magnitude() >= swipeThreshold)
        Cut(_startPoint, _endPoint, position, _endRaycastPoint);
    if (const Camera* camera = CurrentCamera()) _endPoint = camera->ScreenToViewportPoint(position);
    _endRaycastPoint = position;
}

void SwipeCut::Cut(Vector3, Vector3, Vector3 startRaycastPoint, Vector3 endRaycastPoint) {
    const Camera* camera = CurrentCamera();
    if (!camera) return;
    for (const CutInfo& info : SwipeRays(*camera, startRaycastPoint, endRaycastPoint, raycastCount))
        if (Cuttable* cuttable = info.cuttable) CutObject(info.plane, *cuttable);
}

void SwipeCut::CutObject(const Plane& plane, Cuttable& cuttable) {
    CuttableList pieces;
    cuttable.TryCut({}, {1, 1, 1}, Quaternion::Identity(), plane, pieces);
    float side = 1;
    // The pushes alternate along the normal: the first piece gets +1, the second -1. A null piece
    // does not use up a turn, but one with a kinematic body or none does.
    for (const Ref<Cuttable>& piece : pieces) {
        if (!piece) continue;
        if (Rigidbody* body = piece->CachedRigidbody(); body && !body->IsKinematic())
            body->AddForceAtPosition(plane.normal * (force * side * body->Mass()), body->WorldCenterOfMass(),
                                     ForceMode::Impulse);
        side = -side;
        if (Node* level = _cachedLevel) piece->GetNode().SetParent(level, true);
    }
}

}  // namespace julienne
