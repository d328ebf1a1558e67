/*
 * Translates pointer callbacks into position events and, when a drag ends, into one swipe
 * direction.
 */
#include "input/drag/UIDraggedActiveArea.h"

#include <cmath>

namespace julienne {
namespace {

Vector3 At(const PointerEvent& event) { return {event.position.x, event.position.y, 0}; }

}  // namespace

Direction GetDragDirection(Vector3 dragVector) {
    if (std::abs(dragVector.x) > std::abs(dragVector.y)) return dragVector.x > 0 ? Direction::Right : Direction::Left;
    return dragVector.y > 0 ? Direction::Up : Direction::Down;
}

void UIDraggedActiveArea::OnPointerDown(const PointerEvent& event) {
    if (!IsActiveAndEnabled()) return;
    onPointerDownEvent.Raise(At(event));
    // A press also counts as the first dragged position, so drag listeners get the starting point
    // before any movement.
    draggedPositionEvent.Raise(At(event));
}

void UIDraggedActiveArea::OnPointerUp(const PointerEvent& event) {
    if (IsActiveAndEnabled()) onPointerUpEvent.Raise(At(event));
}

void UIDraggedActiveArea::OnDrag(const PointerEvent& event) {
    if (IsActiveAndEnabled()) draggedPositionEvent.Raise(At(event));
}

void UIDraggedActiveArea::OnEndDrag(const PointerEvent& event) {
    if (!IsActiveAndEnabled()) return;
    // Measured from press to release: (100, 200) to (160, 180) gives (60, -20), which is Right
    // because 60 exceeds 20.
    const Vector2 swipe = event.position - event.pressPosition;
    draggedDirectionEvent.Raise(GetDragDirection(Vector3(swipe.x, swipe.y, 0).Normalized()));
}

}  // namespace julienne
