/*
 * Moves a held object in two phases: a per-frame rise, then a fixed-step follow that the rise
 * starts when it ends. Both read _intersectionPosition anew each time, so finger movement during
 * the rise shifts its target.
 */
#include "input/drag/Draggable.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"

namespace julienne {
namespace {

/// Eases the object from where it stands towards the finger's point plus the offset, then starts the following.
Routine Rise(Ref<Draggable> draggable, float duration, Curve curve, Vector3 offset) {
    const Vector3 start = draggable->GetNode().Position();
    float timer = 0;
    for (;;) {
        timer += Time::Delta();
        // The object may have been destroyed while the routine waited for the next frame.
        if (!draggable) co_return;
        // Leaving before the division means a duration of 0 never divides by zero.
        if (timer >= duration) break;
        draggable->GetNode().SetPosition(
            Lerp(start, draggable->_intersectionPosition + offset, curve.Evaluate(timer / duration)));
        co_await NextFrame{};
    }
    draggable->StartFollowing();
}

}  // namespace

void Draggable::RaiseUp(float duration, const Curve& curve, Vector3 offset) {
    _duration = duration;
    _raiseUpCurve = curve;
    _draggableOffset = offset;
    if (Rigidbody* body = Get<Rigidbody>()) body->SetKinematic(true);
    _rise.Dispose();
    _dragDisposable.Dispose();
    // Set before the routine starts, since StartFollowing does nothing for an object that is not
    // held.
    _isHeld = true;
    RestartRoutine(_rise, Rise(this, duration, curve, offset));
}

void Draggable::StartFollowing() {
    if (!_isHeld) return;
    _dragDisposable.Replace(
        Timer::EveryFixedStep(this, [this] { GetNode().SetPosition(_intersectionPosition + _draggableOffset); }));
}

void Draggable::Put() {
    _rise.Dispose();
    _dragDisposable.Dispose();
    _isHeld = false;
    if (Rigidbody* body = Get<Rigidbody>()) body->SetKinematic(false);
}

}  // namespace julienne
