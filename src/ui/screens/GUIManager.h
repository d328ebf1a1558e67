#pragma once

#include <vector>

#include "foundation/singleton/SingletonComponent.h"
#include "ui/popups/PopupType.h"
#include "ui/screens/Screen.h"

namespace julienne {

class Camera;
class EventSystem;
class Popup;
class PopupManager;
class ScreenManager;

/// The scene's facade over the screens, the popups and the blocking of all interface input.
///
/// Input is on exactly when no blocker is listed. A sender counts once however often it blocks, and one enable by it
/// lifts its block. A blocker that is destroyed while listed is dropped, so that a dead sender cannot leave input off
/// for good.
class GUIManager final : public SingletonComponent<GUIManager> {
public:
    Ref<EventSystem> eventSystems;
    Ref<ScreenManager> screenManager;
    Ref<PopupManager> popupManager;
    Ref<Camera> guiCamera;

    static void ShowScreen(ScreenType screenType, ScreenCallback onShowStart = {}, ScreenCallback onShowComplete = {});
    static Popup* ShowPopup(PopupType type, std::function<void(Popup&)> onShowCallback = {});
    static void InputDisable(const Object* sender) { Input(sender, false); }
    static void InputEnable(const Object* sender) { Input(sender, true); }
    static void Input(const Object* sender, bool enable);

    EventSystem* EventSystems() const { return eventSystems.Get(); }
    ScreenManager* GetScreenManager() const { return screenManager.Get(); }
    PopupManager* GetPopupManager() const { return popupManager.Get(); }
    Camera* GuiCamera() const { return guiCamera.Get(); }
    /// The live blockers.
    int BlockerCount() const;
    bool IsInputEnabled() const;

    void OnLateUpdate() override;

private:
    void SetInput(const Object* sender, bool enable);
    /// Drops dead blockers, and turns input on when none is left.
    void Prune();
    void Apply();

    std::vector<Ref<Object>> _disablesInput;
};

}  // namespace julienne
