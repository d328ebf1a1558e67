#include "input/joystick/Joystick.h"

namespace julienne {

void Joystick::OnPointerDown(const PointerEvent& event) {
    _isHeld = true;
    // The base tilts the stick through `OnDrag`, which raises the move events.
    VirtualJoystick::OnPointerDown(event);
    const Vector3 position = ScreenPosition(event);
    onJoystickPointerDownEvent.Raise(position);
    onPointerDownEvent.Raise(position);
    draggedPositionEvent.Raise(position);
}

void Joystick::OnDrag(const PointerEvent& event) {
    // A drag that outlives its press (the engine ends both, but in either order) moves nothing.
    if (!_isHeld) return;
    VirtualJoystick::OnDrag(event);
    const Vector3 position = ScreenPosition(event);
    onJoystickPointerDragEvent.Raise(Direction());
    onJoystickPointerMoveEvent.Raise(position);
    draggedPositionEvent.Raise(position);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (!_isHeld) return;
    _isHeld = false;
    const Vector2 stick = Direction();
    onJoystickPointerUpEvent.Raise({stick.x, stick.y, 0});
    VirtualJoystick::OnPointerUp(event);
    onPointerUpEvent.Raise(ScreenPosition(event));
}

}  // namespace julienne
