/*
 * Interpolates both drags frame by frame from the values read at the start, testing the weak body
 * again after each suspension.
 */
#include "level/tableware/DragEasing.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Rigidbody.h"

namespace julienne {

Routine EaseDrag(Ref<Rigidbody> body, float drag, float angularDrag, Curve curve, float duration) {
    if (!body) co_return;
    const float startDrag = body->Drag(), startAngular = body->AngularDrag();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        if (!body) co_return;
        const float k = curve.Evaluate(elapsed / duration);
        body->SetDrag(LerpUnclamped(startDrag, drag, k));
        body->SetAngularDrag(LerpUnclamped(startAngular, angularDrag, k));
        co_await NextFrame{};
    }
    // The loop ends before share 1, so the end values are written here; a zero duration skips the
    // loop and its division.
    if (!body) co_return;
    const float k = curve.Evaluate(1);
    body->SetDrag(LerpUnclamped(startDrag, drag, k));
    body->SetAngularDrag(LerpUnclamped(startAngular, angularDrag, k));
}

}  // namespace julienne
