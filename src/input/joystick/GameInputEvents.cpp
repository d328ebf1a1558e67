/*
 * Holds the input events in one shared service object; the accessors return references into it, so
 * publishers and listeners that use the same accessor meet at the same event.
 */
#include "input/joystick/GameInputEvents.h"

#include "engine/core/Service.h"

namespace julienne {
namespace {

struct Events {
    PointerPositionEvent pointerDown, draggedPosition, pointerUp;
    // Both share a type, but joystickDown carries a screen position and joystickUp a stick vector.
    JoystickPositionEvent joystickDown, joystickUp;
    JoystickDragEvent joystickDrag;
};

Events& All() { return Service<Events>(); }

}  // namespace

PointerPositionEvent& GameInputEvents::OnPointerDownEvent() { return All().pointerDown; }
PointerPositionEvent& GameInputEvents::OnDraggedPositionEvent() { return All().draggedPosition; }
PointerPositionEvent& GameInputEvents::OnPointerUpEvent() { return All().pointerUp; }
JoystickPositionEvent& GameInputEvents::OnJoystickDownEvent() { return All().joystickDown; }
JoystickDragEvent& GameInputEvents::OnJoystickDragEvent() { return All().joystickDrag; }
JoystickPositionEvent& GameInputEvents::OnJoystickUpEvent() { return All().joystickUp; }

}  // namespace julienne
