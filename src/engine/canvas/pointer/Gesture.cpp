/*
 * Follows one finger and calls the handlers that its press found. The constructor picks the press
 * handlers of the nearest node that has any, and separately the nearest drag handler. Press, Move
 * and Lift or Cancel then run in that order, with `_pressed` holding those still owed an up. Any
 * handler may switch others off, so listening is checked anew before each down, drag and click.
 */
#include "engine/canvas/pointer/Gesture.h"

#include <utility>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/input/Input.h"

namespace julienne {
namespace {

// The handler interfaces do not derive from Component, so this casts across the object. A handler
// that is not also a Component makes the cast throw.
template <class Handler>
const Component& AsComponent(const Handler* handler) {
    return dynamic_cast<const Component&>(*handler);
}

template <class Handler>
bool IsListening(const Handler* handler) {
    return handler && EventSystem::AcceptsInput() && AsComponent(handler).IsActiveAndEnabled() &&
           !AsComponent(handler).IsDoomed();
}

bool TakesPress(const IPointerHandler* handler) { return IsListening(handler) && handler->AcceptsPointer(); }

Node* PressTargetOf(const Graphic* graphic) {
    const IPointerHandler* nearest = graphic ? graphic->GetInParent<IPointerHandler>() : nullptr;
    return nearest ? &AsComponent(nearest).GetNode() : nullptr;
}

}  // namespace

Gesture::Gesture(const Graphic& pressed, const Touch& touch)
    : _event{touch.fingerId, touch.position, {}, touch.position}, _pressTarget(PressTargetOf(&pressed)) {
    if (_pressTarget) {
        for (IPointerHandler* handler : _pressTarget->GetAll<IPointerHandler>()) {
            if (TakesPress(handler)) _pressed.emplace_back(handler);
        }
    }
    // Thresholds are in design pixels: 24 at a canvas scale of 1.5 becomes 36 on the screen.
    if (const Canvas* canvas = pressed.GetCanvas())
        _tapSlopPixels = EventSystem::kDragThreshold * canvas->ScaleFactor();
    if (auto* dragged = pressed.GetInParent<IDragHandler>(); IsListening(dragged)) {
        _dragged = dragged;
        _dragTarget = &AsComponent(dragged).GetNode();
        if (dragged->UsesDragThreshold()) {
            _dragThresholdPixels = EventSystem::kDragThreshold * pressed.GetCanvas()->ScaleFactor();
        }
    }
}

// Two gestures without a press target, or without a drag handler, do not match on that account.
bool Gesture::SharesHandlerWith(const Gesture& other) const {
    return (PressTarget() && PressTarget() == other.PressTarget()) || (_dragged && _dragged == other._dragged);
}

void Gesture::Press() {
    // Only those that hear the down are owed an up, and an earlier one may switch off the rest.
    for (const Ref<IPointerHandler>& handler : std::exchange(_pressed, {})) {
        if (!TakesPress(handler)) continue;
        _pressed.push_back(handler);
        handler->OnPointerDown(_event);
    }
}

void Gesture::Move(const Touch& touch) {
    _event.delta = touch.position - _event.position;
    _event.position = touch.position;
    // Measured from where the finger went down, and only once: coming back does not restore a lost
    // press.
    if (!_hasStrayed && Distance(_event.position, _event.pressPosition) > _tapSlopPixels) {
        _hasStrayed = true;
        ReleaseStillPresses();
    }
    if (_event.delta == Vector2::Zero() || !IsListening(_dragged.Get())) return;

    if (!_isDragging) {
        if (Distance(_event.position, _event.pressPosition) < _dragThresholdPixels) return;
        // A handler on the drag's own node keeps its press while dragging; one on another node
        // gets its up before the drag begins.
        if (_pressTarget != _dragTarget) ReleasePress();
        // The ups just sent may have switched off the drag handler. The flag is set only after
        // this check, so Cancel ends only a drag that began.
        if (!IsListening(_dragged.Get())) return;
        _isDragging = true;
        _dragged->OnBeginDrag(_event);
    }
    if (IsListening(_dragged.Get())) _dragged->OnDrag(_event);
}

void Gesture::Lift() {
    // Both this test and the copy below must precede Cancel, which empties `_pressed` and so makes
    // PressTarget null. Handlers that lost the press earlier are not in the copy and get no click.
    const bool isOverTarget = PressTarget() && PressTargetOf(Canvas::GraphicAt(_event.position)) == PressTarget();
    const std::vector<Ref<IPointerHandler>> pressed = _pressed;
    Cancel();
    for (const Ref<IPointerHandler>& handler : pressed) {
        if (isOverTarget && TakesPress(handler)) handler->OnPointerClick(_event);
    }
}

// Ups and the end of a drag go to handlers that no longer listen too, as long as they exist. The
// state is cleared before the calls, so a second Cancel does nothing.
void Gesture::Cancel() {
    ReleasePress();
    if (std::exchange(_isDragging, false) && _dragged) _dragged->OnEndDrag(_event);
}

void Gesture::ReleaseStillPresses() {
    std::vector<Ref<IPointerHandler>> released;
    std::erase_if(_pressed, [&](const Ref<IPointerHandler>& handler) {
        if (!handler || !handler->WantsStillPress()) return false;
        released.push_back(handler);
        return true;
    });
    // Called after the list is settled, since a handler may switch others off.
    for (const Ref<IPointerHandler>& handler : released) {
        if (handler) handler->OnPointerUp(_event);
    }
}

void Gesture::ReleasePress() {
    for (const Ref<IPointerHandler>& handler : std::exchange(_pressed, {})) {
        if (handler) handler->OnPointerUp(_event);
    }
}

}  // namespace julienne
