/*
 * Connects the popup's controls to the settings they edit. The switches are subscribed on
 * creation, filled in from the stored values when the showing starts, and from then on pass each
 * tap's new value to the audio manager or the vibration setting. The close button gets its closing
 * listener only when the showing has finished, so a tap during the opening animation does not hide
 * a popup that is still appearing.
 */
#include "ui/settings/SettingsPopup.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Application.h"
#include "foundation/audio/AudioManagerPro.h"
#include "foundation/audio/VibrationManager.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/util/CommonUtility.h"
#include "ui/popups/PopupManager.h"
#include "ui/settings/SettingsPopupSwitchButton.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

void SettingsPopup::OnCreate() {
    Popup::OnCreate();
    if (versionLabel) versionLabel->SetText(Application::Version());
    // The switches write the persisted values, whose owners apply them at once.
    if (musicButton) {
        musicButton->OnSwitch().Add(this, [](bool on) {
            // The manager is looked up at each tap instead of being captured, so the listener
            // holds no pointer that could go stale, and a tap without a manager changes no
            // setting.
            if (AudioManagerPro* audio = AudioManagerPro::Instance()) audio->IsMusicEnabled().Set(on);
        });
    }
    if (soundButton) {
        soundButton->OnSwitch().Add(this, [](bool on) {
            if (AudioManagerPro* audio = AudioManagerPro::Instance()) audio->IsSoundEnabled().Set(on);
        });
    }
    if (vibrationButton) {
        vibrationButton->OnSwitch().Add(this, [](bool on) { VibrationManager::IsVibrationEnabled().Set(on); });
    }
    if (gdprButton) {
        const bool applies = BraskKitManager::IsGdprApplicable() == GdprApplicability::Yes;
        CommonUtility::SetObjectActive(gdprButton->GetNode(), applies);
        gdprButton->OnClick().Add(this, [] { BraskKitManager::RevokeGdprConsent(); });
        // The offset's y moves the bottom edge alone: with a row height of 120, a bottom at -400
        // goes to -280. The shift is relative and would add up if repeated, so it belongs in
        // creation and not in ShowStart.
        if (RectTransform* rect = panel.Get(); rect && !applies && gdprRowHeight > 0)
            rect->SetOffsetMin(rect->OffsetMin() + Vector2{0, gdprRowHeight});
    }
}

void SettingsPopup::OnDestroy() {
    if (closeButton) closeButton->OnClick().RemoveAll();
    if (gdprButton) gdprButton->OnClick().RemoveAll();
    for (SettingsPopupSwitchButton* toggle : {musicButton.Get(), soundButton.Get(), vibrationButton.Get()}) {
        if (toggle) toggle->OnSwitch().RemoveAll();
    }
    Popup::OnDestroy();
}

void SettingsPopup::ShowStart() {
    Popup::ShowStart();
    BraskKitManager::TrackScreen("settings");
    AudioManagerPro* audio = AudioManagerPro::Instance();
    // Initialize raises no event, so filling in the switches does not write the values back
    // through the listeners from OnCreate.
    if (musicButton && audio) musicButton->Initialize(audio->IsMusicEnabled().Value());
    if (soundButton && audio) soundButton->Initialize(audio->IsSoundEnabled().Value());
    if (vibrationButton) vibrationButton->Initialize(VibrationManager::IsVibrationEnabled().Value());
}

void SettingsPopup::ShowFinish() {
    Popup::ShowFinish();
    if (closeButton) closeButton->OnClick().Add(this, &SettingsPopup::OnCloseClicked);
}

void SettingsPopup::OnCloseClicked() {
    // A second tap finds no listener.
    if (closeButton) closeButton->OnClick().Remove(this, &SettingsPopup::OnCloseClicked);
    if (PopupManager* popups = PopupManager::Instance()) popups->HidePopup(type);
}

}  // namespace julienne
