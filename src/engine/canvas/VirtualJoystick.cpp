/*
 * Turns a finger's place on the background into a stick vector no longer than 1. Press, drag and
 * release all end in SetStick, which stores the vector and moves the handle with it. Snapping
 * waits until Direction is read, so the handle keeps following the unsnapped finger.
 */
#include "engine/canvas/VirtualJoystick.h"

#include "engine/canvas/Canvas.h"

namespace julienne {
namespace {

/// Half of one of the eight directions' sectors.
constexpr float kSnapDegrees = 22.5f;

}  // namespace

Vector2 VirtualJoystick::Direction() const {
    // The threshold grows with the tilt, so only the angle matters: (0.9, 0.3) has a threshold of
    // about 0.36 and snaps to (1, 0). A centred stick gives 0, since 0 is not above 0.
    const float threshold = _stick.Magnitude() * SinDeg(kSnapDegrees);
    const auto snapped = [&](float value) { return std::abs(value) > threshold ? Sign(value) : 0.0f; };
    return {snapX ? snapped(_stick.x) : _stick.x, snapY ? snapped(_stick.y) : _stick.y};
}

void VirtualJoystick::OnPointerDown(const PointerEvent& event) {
    if (const auto local = Canvas::ScreenToLocal(Background().GetNode(), event.position);
        local && floating && background) {
        // Puts the background's middle, not its pivot, under the finger. This must precede OnDrag,
        // which measures against the moved background and so starts near zero.
        Node& node = background->GetNode();
        node.SetPosition(node.TransformPoint(Vector3(*local - background->GetRect().Center())));
    }
    OnDrag(event);
}

void VirtualJoystick::OnDrag(const PointerEvent& event) {
    const Rect& rect = Background().GetRect();
    const std::optional<Vector2> local = Canvas::ScreenToLocal(Background().GetNode(), event.position);
    if (!local || rect.width <= 0 || rect.height <= 0) return;

    // On a background 200 wide, a finger 50 right of the middle gives 0.5.
    Vector2 stick = (*local - rect.Center()) * Vector2{2 / rect.width, 2 / rect.height};
    if (axes == JoystickAxes::Horizontal) stick.y = 0;
    if (axes == JoystickAxes::Vertical) stick.x = 0;
    SetStick(stick.Magnitude() > deadZone ? ClampMagnitude(stick, 1) : Vector2::Zero());
}

void VirtualJoystick::OnPointerUp(const PointerEvent&) { SetStick({}); }

void VirtualJoystick::SetStick(Vector2 stick) {
    _stick = stick;
    if (handle) handle->SetAnchoredPosition(stick * Background().Size() * (handleRange / 2));
}

}  // namespace julienne
