#pragma once

#include "engine/math/Vector.h"

namespace julienne {

/// A pointer receiver of the current stage. Positions are screen pixels (x right, y up, z 0).
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual void PointerDown(Vector3 position) = 0;
    virtual void Drag(Vector3 position) = 0;
    virtual void PointerUp(Vector3 position) = 0;
};

/// A joystick receiver of the current stage.
class IJoystickInteractable {
public:
    virtual ~IJoystickInteractable() = default;

    /// The screen position of the press.
    virtual void JoystickPointerDown(Vector3 position) = 0;
    /// The stick vector, each part in [-1, 1].
    virtual void JoystickDrag(Vector2 joystick) = 0;
    /// The stick vector as it stood at the release, as (x, y, 0); not a position.
    virtual void JoystickPointerUp(Vector3 joystick) = 0;
};

}  // namespace julienne
