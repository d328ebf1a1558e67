#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "input/IInteractable.h"

namespace julienne {

/// Hands every touch of the game screen's joystick to the receivers that the current stage registered. Stages own
/// the lists: they replace them when an interactive phase begins and clear them when it ends.
///
/// Receivers are held by checked handles, so a tool destroyed while registered is skipped rather than called.
class PlayerController final : public Component {
public:
    const std::vector<Ref<IInteractable>>& Interactables() const { return _currentInteractables; }
    const std::vector<Ref<IJoystickInteractable>>& JoystickInteractables() const {
        return _currentJoystickInteractables;
    }

    /// Replaces the registration; null entries are kept and skipped.
    void AddListeners(const std::vector<IInteractable*>& interactables);
    void AddListeners(const std::vector<IJoystickInteractable*>& interactables);
    /// Takes out the first occurrence of each.
    void RemoveListeners(const std::vector<IInteractable*>& interactables);
    void RemoveListeners(const std::vector<IJoystickInteractable*>& interactables);
    void RemoveAllListeners();

    void PointerDown(Vector3 position);
    void PointerDrag(Vector3 position);
    void PointerUp(Vector3 position);
    void JoystickPointerDown(Vector3 position);
    /// The stick vector as (x, y, 0).
    void JoystickPointerDrag(Vector3 joystick);
    void JoystickPointerUp(Vector3 joystick);

    /// The game screen's six input events, each passed on to its dispatch unchanged.
    void GameScreenOnOnPointerDownEvent(Vector3 position) { PointerDown(position); }
    void GameScreenOnOnDraggedPositionEvent(Vector3 position) { PointerDrag(position); }
    void GameScreenOnOnPointerUpEvent(Vector3 position) { PointerUp(position); }
    void GameScreenOnOnJoystickDownEvent(Vector3 position) { JoystickPointerDown(position); }
    void GameScreenOnOnJoystickUpEvent(Vector3 joystick) { JoystickPointerUp(joystick); }
    void GameScreenOnOnJoystickDragEvent(Vector2 joystick) { JoystickPointerDrag({joystick.x, joystick.y, 0}); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    template <class T, class Call>
    static void Dispatch(const std::vector<Ref<T>>& list, Call call);

    std::vector<Ref<IInteractable>> _currentInteractables;
    std::vector<Ref<IJoystickInteractable>> _currentJoystickInteractables;
};

}  // namespace julienne
