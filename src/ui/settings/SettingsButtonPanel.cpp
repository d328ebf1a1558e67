/*
 * Plays the show timeline on creation and turns each click into feedback, the settings popup and a
 * tracking event, in that order. OnDestroy clears the button's whole listener list, not just its
 * own entry.
 */
#include "ui/settings/SettingsButtonPanel.h"

#include "engine/canvas/Button.h"
#include "foundation/kit/BraskKitManager.h"
#include "ui/screens/GUIManager.h"

namespace julienne {

void SettingsButtonPanel::OnCreate() {
    if (button) button->onClick.Add(this, &SettingsButtonPanel::OnClick);
    Show(false, false, {});
}

void SettingsButtonPanel::OnDestroy() {
    if (button) button->onClick.RemoveAll();
}

void SettingsButtonPanel::OnClick() {
    GameFeedbacks::Instance().PlayButtonFeedback(buttonType);
    GUIManager::ShowPopup(PopupType::Settings);
    BraskKitManager::TrackClick("settings", "main_menu");
}

}  // namespace julienne
