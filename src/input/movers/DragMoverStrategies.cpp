/*
 * Finger points on the drag plane become a target velocity for the tool. The pointer calls only
 * record state, and the node moves in Tick, through the shared Integrate. DefaultMover is driven
 * by the step between successive drag points, NewMover by the gap from the plane point seen behind
 * or before the object to the finger's point.
 */
#include "input/movers/DragMoverStrategies.h"

#include "engine/core/Time.h"

namespace julienne {

void DefaultMover::PointerDown(Vector3 position) {
    if (const auto hit = HitOnPlane(position)) _startDragPosition = _previousTouchPosition = *hit;
}

void DefaultMover::Drag(Vector3 position) {
    const auto hit = HitOnPlane(position);
    // The last good point is kept, so the next hit is measured from it.
    if (!hit) {
        StopMotion();
        return;
    }
    _inputDelta = *hit - _previousTouchPosition;
    _previousTouchPosition = *hit;
}

void DefaultMover::PointerUp(Vector3) { StopMotion(); }

void DefaultMover::Tick() {
    const float dt = Time::Delta();
    if (!(dt > 0.0f)) return;
    // Distance over time: 0.1 units in a 0.02 s frame ask for 5 units per second.
    Vector3 target = _inputDelta / dt;
    target.x *= _settings.xInputMultiplier;
    target.z *= _settings.zInputMultiplier;
    Integrate(target, dt);
}

void NewMover::PointerDown(Vector3 position) {
    if (const auto hit = HitOnPlane(position)) _startDragPosition = _previousTouchPosition = *hit;
    _isPointerDown = true;
}

void NewMover::Drag(Vector3 position) {
    if (const auto hit = HitOnPlane(position)) {
        _currentHitPosition = *hit;
    } else {
        StopMotion();
    }
}

void NewMover::PointerUp(Vector3) {
    StopMotion();
    _isPointerDown = false;
}

void NewMover::Tick() {
    const float dt = Time::Delta();
    if (!_isPointerDown || !(dt > 0.0f)) return;
    // A line of sight that misses the plane gives no point to pull from: the step is skipped.
    const auto under = PlanePointUnderObject();
    if (!under) return;
    _inputDelta = _currentHitPosition - *under;
    // Integrate compares this point with that of its last run to tell whether the finger has
    // moved.
    _previousTouchPosition = _currentHitPosition;
    Integrate(_inputDelta / dt, dt);
}

}  // namespace julienne
