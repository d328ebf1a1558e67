#pragma once

#include <limits>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace julienne {

class Camera;

/// What a pointer handler hears about.
struct InputInfo {
    Camera* camera = nullptr;
    /// Screen pixels.
    Vector2 position;
    RaycastHit raycastHit;
};

/// An object that a drag can begin on.
class IPointerDragHandler {
public:
    virtual ~IPointerDragHandler() = default;
    virtual void PointerBeginDrag(const InputInfo& info) = 0;
    virtual void PointerDrag(const InputInfo& info) = 0;
    virtual void PointerEndDrag(const InputInfo& info) = 0;
};

/// An object that hears presses, moves and releases over it.
class IPointerTouchHandler {
public:
    virtual ~IPointerTouchHandler() = default;
    virtual void PointerDown(const InputInfo& info) = 0;
    virtual void PointerMove(const InputInfo& info) = 0;
    virtual void PointerUp(const InputInfo& info) = 0;
};

/// Casts each touch into the scene from the camera on its node and tells the hit objects. Nothing happens in a frame
/// whose pointer is over the interface. No object of the game takes these calls yet: play goes through the joystick.
class CustomPhysicsRaycaster final : public Component {
public:
    LayerMask eventMask = Layers::kAll;
    float maxDistance = std::numeric_limits<float>::max();
    /// Hits of one ray, and touches a frame.
    int maxRayIntersections = 1;

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<RaycastHit> Raycast(Vector2 position) const;

    Ref<Camera> _cachedCamera;
    Ref<IPointerDragHandler> _dragHandler;
    RaycastHit _dragHandlerHit;
};

}  // namespace julienne
