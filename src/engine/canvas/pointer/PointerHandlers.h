#pragma once

#include "engine/math/Vector.h"

namespace julienne {

/// What a finger has done. Positions are screen pixels with y up.
struct PointerEvent {
    int fingerId = 0;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
};

/// A component that hears presses on the graphics of its node and below it, unless a nearer node has a handler too.
/// Each down is followed by exactly one up, even if the component was switched off meanwhile.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    /// One that does not, like a disabled one, still keeps the press from what lies behind it.
    virtual bool AcceptsPointer() const { return true; }
    /// One that does loses the press (gets its up, and no click) once the finger strays further than the drag
    /// threshold from where it went down, so that a swipe which starts on it is not taken for a tap.
    virtual bool WantsStillPress() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when the finger was lifted over the element that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// A component that hears drags that start on the graphics of its node and below it. A drag takes the press away from
/// a handler on another node, which then gets its up and no click. Each begin is followed by exactly one end.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// Without it the first movement is already a drag.
    virtual bool UsesDragThreshold() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// At most once a frame.
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace julienne
