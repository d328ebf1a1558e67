/*
 * Passes the shared game input events on to the receivers registered at that moment. OnCreate
 * subscribes one handler to each event, the handler calls the matching pointer or joystick method,
 * and that method runs Dispatch over one of two separate lists. Pointer and joystick receivers are
 * therefore registered and removed independently, and only RemoveAllListeners empties both.
 */
#include "input/PlayerController.h"

#include <algorithm>

#include "input/joystick/GameInputEvents.h"

namespace julienne {
namespace {

template <class T>
void Replace(std::vector<Ref<T>>& list, const std::vector<T*>& items) {
    list.clear();
    for (T* item : items) list.emplace_back(item);
}

// Erases at most one entry per item and ignores items that are not found. Removing A from A, B, A
// leaves B, A, so a receiver registered twice needs two removals. A null item matches the first
// entry whose handle yields null.
template <class T>
void RemoveFirst(std::vector<Ref<T>>& list, const std::vector<T*>& items) {
    for (T* item : items) {
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const Ref<T>& entry) { return entry.Get() == item; });
        if (found != list.end()) list.erase(found);
    }
}

}  // namespace

template <class T, class Call>
void PlayerController::Dispatch(const std::vector<Ref<T>>& list, Call call) {
    // The count is read once: a receiver appended meanwhile waits for the next event. The list is indexed afresh
    // each time, with a bounds check, because a receiver may replace it from inside its handler.
    const size_t count = list.size();
    // If the handler at index 0 clears a list of three, the size is 0 when i reaches 1 and the
    // loop ends before an invalid read.
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        // Get is called right before each use, so a receiver destroyed by an earlier handler in
        // the same event is skipped too.
        if (T* receiver = list[i].Get()) call(*receiver);
    }
}

void PlayerController::AddListeners(const std::vector<IInteractable*>& interactables) {
    Replace(_currentInteractables, interactables);
}

void PlayerController::AddListeners(const std::vector<IJoystickInteractable*>& interactables) {
    Replace(_currentJoystickInteractables, interactables);
}

void PlayerController::RemoveListeners(const std::vector<IInteractable*>& interactables) {
    RemoveFirst(_currentInteractables, interactables);
}

void PlayerController::RemoveListeners(const std::vector<IJoystickInteractable*>& interactables) {
    RemoveFirst(_currentJoystickInteractables, interactables);
}

void PlayerController::RemoveAllListeners() {
    _currentInteractables.clear();
    _currentJoystickInteractables.clear();
}

void PlayerController::PointerDown(Vector3 position) {
    Dispatch(_currentInteractables, [&](IInteractable& receiver) { receiver.PointerDown(position); });
}

void PlayerController::PointerDrag(Vector3 position) {
    Dispatch(_currentInteractables, [&](IInteractable& receiver) { receiver.Drag(position); });
}

void PlayerController::PointerUp(Vector3 position) {
    Dispatch(_currentInteractables, [&](IInteractable& receiver) { receiver.PointerUp(position); });
}

void PlayerController::JoystickPointerDown(Vector3 position) {
    Dispatch(_currentJoystickInteractables,
             [&](IJoystickInteractable& receiver) { receiver.JoystickPointerDown(position); });
}

void PlayerController::JoystickPointerDrag(Vector3 joystick) {
    Dispatch(_currentJoystickInteractables, [&](IJoystickInteractable& receiver) {
        // The receiver takes a plane vector, so z is dropped here; the event handler had filled it
        // with 0.
        receiver.JoystickDrag({joystick.x, joystick.y});
    });
}

void PlayerController::JoystickPointerUp(Vector3 joystick) {
    Dispatch(_currentJoystickInteractables,
             [&](IJoystickInteractable& receiver) { receiver.JoystickPointerUp(joystick); });
}

// The component itself is the key of each subscription, which is what OnDestroy uses to remove it.
// An event added here needs its counterpart there, because the events do not belong to this
// component and outlast it.
void PlayerController::OnCreate() {
    GameInputEvents::OnPointerDownEvent().Add(this, &PlayerController::GameScreenOnOnPointerDownEvent);
    GameInputEvents::OnDraggedPositionEvent().Add(this, &PlayerController::GameScreenOnOnDraggedPositionEvent);
    GameInputEvents::OnPointerUpEvent().Add(this, &PlayerController::GameScreenOnOnPointerUpEvent);
    GameInputEvents::OnJoystickDownEvent().Add(this, &PlayerController::GameScreenOnOnJoystickDownEvent);
    GameInputEvents::OnJoystickUpEvent().Add(this, &PlayerController::GameScreenOnOnJoystickUpEvent);
    GameInputEvents::OnJoystickDragEvent().Add(this, &PlayerController::GameScreenOnOnJoystickDragEvent);
}

void PlayerController::OnDestroy() {
    GameInputEvents::OnPointerDownEvent().Remove(this);
    GameInputEvents::OnDraggedPositionEvent().Remove(this);
    GameInputEvents::OnPointerUpEvent().Remove(this);
    GameInputEvents::OnJoystickDownEvent().Remove(this);
    GameInputEvents::OnJoystickUpEvent().Remove(this);
    GameInputEvents::OnJoystickDragEvent().Remove(this);
}

}  // namespace julienne
