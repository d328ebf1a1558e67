#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "input/drag/Direction.h"
#include "input/joystick/GameInputEvents.h"

namespace julienne {

using DragDirectionEvent = Event<Direction>;

/// A touch area on the screen that reports press, drag and release positions (screen pixels, z = 0) and the
/// direction of each finished swipe. It hears nothing while disabled.
class UIDraggedActiveArea final : public Component, public IPointerHandler, public IDragHandler {
public:
    DragDirectionEvent draggedDirectionEvent;
    PointerPositionEvent draggedPositionEvent;
    PointerPositionEvent onPointerDownEvent;
    PointerPositionEvent onPointerUpEvent;

    DragDirectionEvent& OnDragDirection() { return draggedDirectionEvent; }
    PointerPositionEvent& OnDraggedPositionEvent() { return draggedPositionEvent; }
    PointerPositionEvent& OnPointerDownEvent() { return onPointerDownEvent; }
    PointerPositionEvent& OnPointerUpEvent() { return onPointerUpEvent; }

    bool AcceptsPointer() const override { return IsActiveAndEnabled(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace julienne
