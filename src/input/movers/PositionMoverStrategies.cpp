/*
 * Motion for the physics-step mover, on the node's local pose. Pointer calls record plane points,
 * and Tick turns them into a velocity for Integrate with the fixed step as its time. The relative
 * strategy uses the step between drag points, the following one the gap between the finger and the
 * object as seen on the plane. The tilt and the sideways range come from the holder, which has to
 * outlive the strategy.
 */
#include "input/movers/PositionMoverStrategies.h"

#include "engine/core/Time.h"
#include "foundation/tween/MTweenAnimation.h"
#include "input/movers/MoverPosition.h"

namespace julienne {

PositionMoverStrategy::PositionMoverStrategy(MoverPosition& holder)
    : MoverStrategy(holder.GetNode(), holder, false), _cachedMoverPosition(holder) {}

void PositionMoverStrategy::SetEnable(bool enable) {
    // Velocity, input delta and start point are left as they are; the next press that hits the
    // plane sets this point afresh.
    if (enable) _previousTouchPosition = {};
}

void PositionMoverStrategy::JoystickDrag(Vector2) {
    const float right = _cachedMoverPosition.maxRightPosition, left = _cachedMoverPosition.maxLeftPosition;
    // The clamp keeps the ratios below within -1 and 1, so the turn never exceeds the limit for
    // its side.
    const float x = Clamp(_object->LocalPosition().x, -left, right);
    float angle = 0;
    if (x > 0) {
        // Halfway out turns halfway: x = 2.5 of 5 with a limit of 20 gives 10 degrees. A range of
        // zero gives no turn instead of a division by zero.
        angle = right > 0 ? x / right * _settings.maxRightRotate : 0;
    } else if (x < 0) {
        angle = left > 0 ? x / left * _settings.maxLeftRotate : 0;
    }
    AimAt(angle);
}

void PositionMoverStrategy::Tilt(bool forward) const {
    MTweenAnimation* tilt = _cachedMoverPosition.TiltAnimation();
    if (!tilt) return;
    forward ? tilt->PlayForward() : tilt->PlayBackward();
}

void MoverPositionDefault::PointerDown(Vector3 position) {
    if (const auto hit = HitOnPlane(position)) _startDragPosition = _previousTouchPosition = *hit;
    Tilt(true);
}

void MoverPositionDefault::Drag(Vector3 position) {
    const auto hit = HitOnPlane(position);
    if (!hit) {
        // The previous point stays, so the next hit is measured from the last one that met the
        // plane.
        StopMotion();
        return;
    }
    _inputDelta = *hit - _previousTouchPosition;
    _previousTouchPosition = *hit;
}

void MoverPositionDefault::PointerUp(Vector3) {
    StopMotion();
    Tilt(false);
}

void MoverPositionDefault::Tick() {
    const float dt = Time::kFixedStep;
    Vector3 target = _inputDelta / dt;
    target.x *= _settings.xInputMultiplier;
    target.z *= _settings.zInputMultiplier;
    Integrate(target, dt);
}

MoverPositionNew::MoverPositionNew(MoverPosition& holder) : PositionMoverStrategy(holder) {
    // This plane serves presses that come before the first Tick, which replaces it.
    _plane = Plane(holder.GetNode().Up(), holder.GetNode().LocalPosition());
}

void MoverPositionNew::PointerDown(Vector3 position) {
    _isPointerDown = true;
    if (const auto hit = HitOnPlane(position)) _startDragPosition = _previousTouchPosition = *hit;
}

void MoverPositionNew::Drag(Vector3 position) {
    if (const auto hit = HitOnPlane(position)) {
        _currentHitPosition = *hit;
    } else {
        StopMotion();
    }
}

void MoverPositionNew::PointerUp(Vector3) {
    _isPointerDown = false;
    StopMotion();
}

void MoverPositionNew::JoystickPointerDown(Vector3) { Tilt(true); }

void MoverPositionNew::JoystickPointerUp(Vector3) { Tilt(false); }

void MoverPositionNew::Tick() {
    const float dt = Time::kFixedStep;
    // Renewed before the press check, so the plane follows the node's up between presses too and
    // the next press is cast onto a current one.
    _plane = Plane(_object->Up(), Vector3::Zero());
    if (!_isPointerDown) return;
    const auto under = PlanePointUnderObject();
    if (!under) return;
    _inputDelta = _currentHitPosition - *under;
    // Integrate detects a resting finger by comparing this point with that of its previous run.
    _previousTouchPosition = _currentHitPosition;
    Integrate(_inputDelta / dt, dt);
}

}  // namespace julienne
