#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "input/IInteractable.h"

namespace julienne {

/// An object that rises onto a drag plane when picked, follows the finger's plane point with an offset each physics
/// step, and falls back under physics when put down.
class Draggable final : public Component, public IInteractable {
public:
    /// Seconds of the rise.
    float _duration = 1;
    Curve _raiseUpCurve;

    /// The finger's point on the drag plane, in world space; the controller writes it.
    Vector3 _intersectionPosition;

    void RaiseUp(float duration, const Curve& curve, Vector3 offset);
    /// Stops rising and following and hands the body back to physics.
    void Put();
    bool IsHeld() const { return _isHeld; }
    /// Sets the position every physics step from now on; the rise calls it when it ends.
    void StartFollowing();

    void PointerDown(Vector3 position) override { _intersectionPosition = position; }
    void Drag(Vector3 position) override { _intersectionPosition = position; }
    void PointerUp(Vector3 position) override { _intersectionPosition = position; }

private:
    Vector3 _draggableOffset;
    Subscription _rise;
    Subscription _dragDisposable;
    bool _isHeld = false;
};

}  // namespace julienne
