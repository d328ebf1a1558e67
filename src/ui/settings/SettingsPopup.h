#pragma once

#include "ui/popups/Popup.h"

namespace julienne {

class SettingsPopupSwitchButton;
class Text;
class UIAnimatedButtonWrapper;

/// Switches music, sound and vibration, shows the version and, where the kit says that data-protection consent
/// applies, offers to revoke it. Made afresh at every opening.
class SettingsPopup final : public Popup {
public:
    Ref<UIAnimatedButtonWrapper> closeButton;
    Ref<SettingsPopupSwitchButton> vibrationButton;
    Ref<SettingsPopupSwitchButton> soundButton;
    Ref<SettingsPopupSwitchButton> musicButton;
    /// Revokes the consent; shown only when the kit answers yes.
    Ref<UIAnimatedButtonWrapper> gdprButton;
    Ref<Text> versionLabel;

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowStart() override;
    void ShowFinish() override;

private:
    void OnCloseClicked();
};

}  // namespace julienne
