/*
 * Each frame, touches are cast into the scene and turned into calls on handlers found on the hit
 * colliders' nodes. Touch handlers are looked up again by a new ray in each phase, so a release
 * goes to what lies under the finger then, not to what was pressed. A drag handler is remembered
 * from the press until the touch ends, together with its first hit.
 */
#include "input/raycast/CustomPhysicsRaycaster.h"

#include <algorithm>

#include "engine/canvas/pointer/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace julienne {
namespace {

template <class T>
T* HandlerOn(const RaycastHit& hit) {
    // The handler has to sit on the collider's own node; its parents aren't searched here.
    return hit.collider ? hit.collider->GetNode().Get<T>() : nullptr;
}

}  // namespace

void CustomPhysicsRaycaster::OnCreate() { _cachedCamera = Get<Camera>(); }

std::vector<RaycastHit> CustomPhysicsRaycaster::Raycast(Vector2 position) const {
    if (!_cachedCamera) return {};
    // The default maxDistance is the largest float, so it is cut to the longest ray that physics
    // takes.
    std::vector<RaycastHit> hits = Physics::RaycastAll(_cachedCamera->ScreenPointToRay(position),
                                                       std::min(maxDistance, Physics::kMaxRayLength), eventMask);
    // The size is compared as a signed number, since a negative limit would turn into a huge
    // unsigned one; such a limit leaves no hits.
    if (static_cast<int>(hits.size()) > maxRayIntersections) hits.resize(std::max(0, maxRayIntersections));
    return hits;
}

void CustomPhysicsRaycaster::OnUpdate() {
    if (EventSystem::IsPointerOverUI()) return;
    int handled = 0;
    for (const Touch& touch : Input::Touches()) {
        // Touches of all phases count: a limit of 1 serves the first touch only, and 0 serves
        // none.
        if (handled++ >= maxRayIntersections) break;
        const auto info = [&](const RaycastHit& hit) { return InputInfo{_cachedCamera.Get(), touch.position, hit}; };
        switch (touch.phase) {
            case TouchPhase::Began:
                for (const RaycastHit& hit : Raycast(touch.position)) {
                    if (auto* drag = HandlerOn<IPointerDragHandler>(hit)) {
                        _dragHandler = drag;
                        _dragHandlerHit = hit;
                        drag->PointerBeginDrag(info(hit));
                    }
                    if (auto* handler = HandlerOn<IPointerTouchHandler>(hit)) handler->PointerDown(info(hit));
                }
                break;
            case TouchPhase::Moved:
                for (const RaycastHit& hit : Raycast(touch.position)) {
                    if (auto* handler = HandlerOn<IPointerTouchHandler>(hit)) handler->PointerMove(info(hit));
                }
                // The dragged object needn't be under the finger any more: it gets the current
                // touch position with the hit from the start of the drag.
                if (_dragHandler) _dragHandler->PointerDrag(info(_dragHandlerHit));
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                for (const RaycastHit& hit : Raycast(touch.position)) {
                    if (auto* handler = HandlerOn<IPointerTouchHandler>(hit)) handler->PointerUp(info(hit));
                }
                // The gesture is over: its handler hears no later ones.
                if (IPointerDragHandler* drag = _dragHandler.Get()) {
                    // Cleared before the call, so the drag already counts as finished while the
                    // handler runs.
                    _dragHandler = nullptr;
                    drag->PointerEndDrag(info(_dragHandlerHit));
                }
                break;
            case TouchPhase::Stationary: break;
        }
    }
}

}  // namespace julienne
