#pragma once

#include "ui/popups/Popup.h"

namespace julienne {

class RectTransform;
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
    /// While the privacy button is hidden the panel stands this much shorter, its top in place, so that no gap is left
    /// where the button would be. What is anchored to the panel's bottom rises with it.
    Ref<RectTransform> panel;
    float gdprRowHeight = 0;

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowStart() override;
    void ShowFinish() override;

private:
    void OnCloseClicked();
};

}  // namespace julienne
