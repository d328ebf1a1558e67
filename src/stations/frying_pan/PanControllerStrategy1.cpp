/*
 * Runs a queue of gesture events one at a time and answers each with an animation.
 * `SetQuickTimeEvents` must fill the queue before `StartInteract`; from there `NextEvent` waits
 * out an event's delay, `Trigger` starts it, and `OnEventEnded` plays the answer and goes back to
 * `NextEvent` until the queue is empty. `_pending` holds the one timer that drives this chain, so
 * disposing it halts the game between events. Pointer input is remembered even while no event is
 * running.
 */
#include "stations/frying_pan/PanControllerStrategy1.h"

#include <algorithm>

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "stations/frying_pan/Pan.h"
#include "stations/frying_pan/PanController.h"
#include "stations/frying_pan/PanStrategyCommon.h"

namespace julienne {

void PanControllerStrategy1::OnCreate() { _panController = Get<PanController>(); }

void PanControllerStrategy1::OnDestroy() {
    onQuickTimeEventsCompleted.RemoveAll();
    onQuickTimeEventInfoEventStarted.RemoveAll();
}

void PanControllerStrategy1::SetQuickTimeEvents(const std::vector<Ref<QuickTimeEvent>>& templates,
                                                const std::vector<QuickTimeEventDesc>& descs, Node& parent) {
    // Descriptors are played in their given order; a second call replaces the queue instead of
    // adding to it.
    _infos.clear();
    for (const QuickTimeEventDesc& desc : descs) {
        QuickTimeEvent* event = MakeQuickTimeEvent(templates, desc.quickTimeEventType, parent);
        if (event) _infos.push_back({event, desc.delay, desc.duration});
    }
}

void PanControllerStrategy1::StartInteract() {
    if (Pan* pan = _panController ? _panController->CurrentPan() : nullptr) {
        pan->StartInteract();
        pan->StartGrill();
    }
    if (_panController) _panController->PlayIdleAnimation();
    NextEvent();
}

void PanControllerStrategy1::NextEvent() {
    _pending.Dispose();
    // The ended event's listeners go before the next wait, so a late signal from it cannot advance
    // the queue twice.
    _eventListeners.Clear();
    _currentQuickTimeEvent = nullptr;
    if (_infos.empty()) {
        // Completion comes half a second after the last event ends, or after the start if the
        // queue was empty.
        _pending = Timer::After(this, 0.5f, [this] { onQuickTimeEventsCompleted.Raise(); });
        return;
    }
    // Copied, because `pop_front` destroys the element; the timer's lambda then keeps its own copy
    // through the wait.
    QuickTimeEventInfo info = _infos.front();
    _infos.pop_front();
    // Raised after the pop, so a listener that reads the queue sees only the events after this
    // one.
    onQuickTimeEventInfoEventStarted.Raise(info);
    _pending = Timer::After(this, std::max(info.delay, 0.0f), [this, info] { Trigger(info); });
}

void PanControllerStrategy1::Trigger(QuickTimeEventInfo info) {
    if (!info.quickTimeEvent) {
        NextEvent();
        return;
    }
    _currentQuickTimeEvent = info.quickTimeEvent;
    ChangePanTimeScale(onQteTriggered);
    // Both listeners are attached before `StartEvent`, so an event that ends at once is still
    // heard.
    _eventListeners.Add(info.quickTimeEvent->OnCompleteEvent().Add(this, [this] { OnEventEnded(true); }));
    _eventListeners.Add(info.quickTimeEvent->OnFailEvent().Add(this, [this] { OnEventEnded(false); }));
    // A finger already down when the event starts would send it no new press, so the last known
    // position is handed over.
    if (_isPlayerControllerInputExist) info.quickTimeEvent->SetStartInput(_playerControllerInput);
    if (Pan* pan = _panController ? _panController->CurrentPan() : nullptr) {
        // The joystick is locked first, so that it does not work against the levelling;
        // `SetRotation` eases by one step only.
        pan->SetCanPlayerRotate(false);
        pan->SetRotation(Vector3::Up());
    }
    // A zero or negative duration from a table would never time out; it gets one frame's worth instead.
    info.quickTimeEvent->StartEvent(std::max(info.duration, 0.01f));
}

// A failure plays the error whatever the gesture was. On success the two swipes have their own
// animations, and any other type gets the toss.
void PanControllerStrategy1::OnEventEnded(bool completed) {
    const Ref<QuickTimeEvent> event = _currentQuickTimeEvent;
    ChangePanTimeScale(onQteFinished);
    if (_panController) {
        if (!completed) {
            _panController->PlayErrorAnimation();
        } else if (event && event->EventType() == QuickTimeEventType::SwipeRight) {
            _panController->PlaySwipeRightAnimation();
        } else if (event && event->EventType() == QuickTimeEventType::SwipeLeft) {
            _panController->PlaySwipeLeftAnimation();
        } else {
            _panController->PlayTossAnimation();
        }
    }
    // Held apart from `_pending`, which `NextEvent` disposes straight away; the unlock would be
    // lost with it.
    _unlock = Timer::After(this, 0.5f, [this] {
        if (Pan* pan = _panController ? _panController->CurrentPan() : nullptr) pan->SetCanPlayerRotate(true);
    });
    NextEvent();
}

void PanControllerStrategy1::PointerDown(Vector3 position) {
    _isPlayerControllerInputExist = true;
    _playerControllerInput = position;
    if (_currentQuickTimeEvent) _currentQuickTimeEvent->PointerDown(position);
}

void PanControllerStrategy1::Drag(Vector3 position) {
    _playerControllerInput = position;
    if (_currentQuickTimeEvent) _currentQuickTimeEvent->Drag(position);
}

void PanControllerStrategy1::PointerUp(Vector3 position) {
    _isPlayerControllerInputExist = false;
    _playerControllerInput = position;
    if (_currentQuickTimeEvent) _currentQuickTimeEvent->PointerUp(position);
}

void PanControllerStrategy1::StopInteract() {
    ChangePanTimeScale(onQteFinished);
    _pending.Dispose();
    // Listeners are cleared before the events are stopped below, so a signal raised by stopping
    // cannot reach `OnEventEnded` and start the next event.
    _eventListeners.Clear();
    if (Pan* pan = _panController ? _panController->CurrentPan() : nullptr) pan->StopInteract();
    if (_panController) _panController->StopAnimate();
    // The running event too: left alone it would time out after a skip, show a failure and start the next one.
    if (_currentQuickTimeEvent) _currentQuickTimeEvent->StopEvent();
    _currentQuickTimeEvent = nullptr;
    for (QuickTimeEventInfo& info : _infos) {
        if (info.quickTimeEvent) info.quickTimeEvent->StopEvent();
    }
    _infos.clear();
}

}  // namespace julienne
