#pragma once

#include "cutting/cutters/SwipeRays.h"
#include "engine/render/Material.h"
#include "input/IInteractable.h"

namespace julienne {

class BoxCollider;
class Camera;
class CameraController;

/// Cuts once along a finger's swipe when the finger lifts, and shows the swipe as a black line meanwhile. Placed on a
/// scene object and registered as a pointer receiver; the stages use the knife instead.
class Cutter : public Component, public IInteractable {
public:
    using CutInfo = SwipeCutInfo;

    /// No line without it.
    MaterialPtr lineMaterial;
    Ref<BoxCollider> collider;
    Ref<CameraController> cameraController;
    int raycastCount = 5;

    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;
    void CutObject(const Plane& plane, Cuttable& cuttable);
    /// Draws the swipe for this frame in the given camera.
    void PostRenderDrawLine(const Camera& camera) const;
    bool IsDragging() const { return _isDragging; }

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    const Camera* CurrentCamera() const;

    CuttableList _cuttables;
    Vector3 _startPoint, _endPoint;
    Vector3 _startRaycastPoint, _endRaycastPoint;
    bool _isDragging = false;
};

/// Cuts continuously along a finger's drag, at every step of at least `swipeThreshold` screen units, and pushes the
/// halves apart. Like `Cutter`, the game does not place it.
class SwipeCut : public Component, public IInteractable {
public:
    using CutInfo = SwipeCutInfo;

    Ref<CameraController> cameraController;
    int raycastCount = 5;
    float swipeThreshold = 0;
    /// Change of speed given to each piece along the plane's normal, in units a second.
    float force = 0;

    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3) override {}
    /// One cut along the screen segment from `startRaycastPoint` to `endRaycastPoint`; the first two are unused.
    void Cut(Vector3 startPoint, Vector3 endPoint, Vector3 startRaycastPoint, Vector3 endRaycastPoint);
    void CutObject(const Plane& plane, Cuttable& cuttable);

    void OnStart() override;
    void OnUpdate() override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    const Camera* CurrentCamera() const;

    CuttableList _cuttables;
    Vector3 _startPoint, _endPoint;
    Vector3 _startRaycastPoint, _endRaycastPoint;
    Ref<Node> _cachedLevel;
};

}  // namespace julienne
