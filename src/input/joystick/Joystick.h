#pragma once

#include "engine/canvas/VirtualJoystick.h"
#include "input/joystick/GameInputEvents.h"

namespace julienne {

/// The on-screen stick of the game screen, which reports every press, move and release twice: as a screen position
/// and as a stick vector. A press first runs the move handling and then the press handling, so that its receivers
/// hear, in order: stick drag, move, dragged position, joystick down, pointer down, dragged position.
///
/// Positions are those of the finger that holds the stick, in screen pixels with z = 0.
class Joystick : public VirtualJoystick {
public:
    PointerPositionEvent draggedPositionEvent;
    PointerPositionEvent onPointerDownEvent;
    PointerPositionEvent onPointerUpEvent;
    JoystickPositionEvent onJoystickPointerDownEvent;
    /// The stick vector as it stood before the release.
    JoystickPositionEvent onJoystickPointerUpEvent;
    /// Heard only by listeners set in the template.
    JoystickPositionEvent onJoystickPointerMoveEvent;
    JoystickDragEvent onJoystickPointerDragEvent;

    PointerPositionEvent& OnDraggedPositionEvent() { return draggedPositionEvent; }
    PointerPositionEvent& OnPointerDownEvent() { return onPointerDownEvent; }
    PointerPositionEvent& OnPointerUpEvent() { return onPointerUpEvent; }
    JoystickPositionEvent& OnJoystickPointerDownEvent() { return onJoystickPointerDownEvent; }
    JoystickPositionEvent& OnJoystickPointerUpEvent() { return onJoystickPointerUpEvent; }
    JoystickPositionEvent& OnJoystickPointerMoveEvent() { return onJoystickPointerMoveEvent; }
    JoystickDragEvent& OnJoystickPointerDragEvent() { return onJoystickPointerDragEvent; }

    /// Whether a finger holds the stick now.
    bool IsHeld() const { return _isHeld; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    static Vector3 ScreenPosition(const PointerEvent& event) { return {event.position.x, event.position.y, 0}; }

    bool _isHeld = false;
};

}  // namespace julienne
