#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/pointer/PointerHandlers.h"

namespace julienne {

enum class JoystickAxes { Both, Horizontal, Vertical };

/// An on-screen stick: the finger's offset from the middle of `background`, in halves of its size, at most 1 long.
class VirtualJoystick : public Component, public IPointerHandler, public IDragHandler {
public:
    /// The joystick's own rectangle when empty.
    Ref<RectTransform> background;
    /// Optional; a child of the background, anchored to its middle.
    Ref<RectTransform> handle;
    /// How far the handle travels, in halves of the background.
    float handleRange = 1;
    /// A stick vector no longer than this counts as zero.
    float deadZone = 0;
    JoystickAxes axes = JoystickAxes::Both;
    /// Rounds an axis to -1, 0 or 1, which gives eight directions.
    bool snapX = false;
    bool snapY = false;
    /// Moves the background to where each press lands.
    bool floating = false;

    /// The stick vector, after snapping.
    Vector2 Direction() const;

    /// Calls `OnDrag`, so that a press already tilts the stick.
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// Returns the stick and the handle to the middle.
    void OnPointerUp(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

private:
    RectTransform& Background() const { return background ? *background : GetNode().GetOrAdd<RectTransform>(); }
    void SetStick(Vector2 stick);

    Vector2 _stick;
};

}  // namespace julienne
