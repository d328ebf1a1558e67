#pragma once

#include <string>

#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "input/IInteractable.h"
#include "level/ILevelObject.h"

namespace julienne {

class CameraController;
class Draggable;
class Level;

/// Picks draggable bodies under the finger, raises them onto a horizontal drag plane and lets them follow it. No stage
/// of the game uses it yet; a stage would hand it the level (whose camera casts the rays) and register it as a
/// pointer receiver. The pointer
/// positions are screen pixels.
class DraggableObjectsController final : public Component, public IInteractable, public ILevelObject {
public:
    /// Height of the drag plane.
    float underGroundDistance = 5;
    std::string dragObjectsLayerName;
    float raiseUpDuration = 1;
    Curve raiseUpCurve;

    /// Keeps the level and its camera controller; a level driven by another camera leaves the rays off.
    void SetLevel(Level& level) override;
    Draggable* Current() const { return _currentDraggableObject.Get(); }

    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    /// Puts the object down even when the ray misses the plane, so that nothing stays held.
    void PointerUp(Vector3 position) override;

    void OnCreate() override;

private:
    std::optional<Ray> RayAt(Vector3 position) const;

    Plane _intersectionPlane;
    Ref<Draggable> _currentDraggableObject;
    Ref<Level> _cachedLevel;
    Ref<CameraController> _cachedCameraController;
    int _dragObjectsLayer = -1;
};

}  // namespace julienne
