#pragma once

#include <vector>

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Node.h"

namespace julienne {

class Graphic;
struct Touch;

/// One finger from its press to its release, and the handlers that it holds.
class Gesture {
public:
    /// Finds the handlers of a graphic without calling them.
    Gesture(const Graphic& pressed, const Touch& touch);

    int FingerId() const { return _event.fingerId; }
    /// Null when no handler would hear the press.
    Node* PressTarget() const { return _pressed.empty() ? nullptr : _pressTarget.Get(); }
    bool SharesHandlerWith(const Gesture& other) const;

    void Press();
    void Move(const Touch& touch);
    /// A release that may click.
    void Lift();
    /// A release that does not.
    void Cancel();

private:
    void ReleasePress();
    /// Lets go of the handlers that take only a finger that stays in place.
    void ReleaseStillPresses();

    PointerEvent _event;
    Ref<Node> _pressTarget;
    std::vector<Ref<IPointerHandler>> _pressed;
    Ref<IDragHandler> _dragged;
    Ref<Node> _dragTarget;
    float _dragThresholdPixels = 0;
    /// How far the finger may stray and still tap, in screen pixels.
    float _tapSlopPixels = 0;
    bool _hasStrayed = false;
    bool _isDragging = false;
};

}  // namespace julienne
