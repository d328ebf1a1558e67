#pragma once

#include "engine/math/Vector.h"
#include "engine/reactive/Event.h"

namespace julienne {

/// The screen-position event of the touch controls: one position in pixels, z = 0.
using PointerPositionEvent = Event<Vector3>;
using JoystickPositionEvent = Event<Vector3>;
/// The stick vector.
using JoystickDragEvent = Event<Vector2>;

/// The class-level input events through which the game screen re-publishes its joystick. They exist without a game
/// screen; the player controller listens to them for its whole life.
class GameInputEvents {
public:
    GameInputEvents() = delete;

    static PointerPositionEvent& OnPointerDownEvent();
    static PointerPositionEvent& OnDraggedPositionEvent();
    static PointerPositionEvent& OnPointerUpEvent();
    static JoystickPositionEvent& OnJoystickDownEvent();
    static JoystickDragEvent& OnJoystickDragEvent();
    /// The stick vector at release, as (x, y, 0).
    static JoystickPositionEvent& OnJoystickUpEvent();
};

}  // namespace julienne
