/*
 * Flips a bool at each click and plays a single timeline forward for on and backward for off. The
 * value is changed before the event is raised, so a listener that reads Value sees the same state
 * as its argument.
 */
#include "ui/settings/SettingsPopupSwitchButton.h"

#include "engine/canvas/Button.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

void SettingsPopupSwitchButton::OnCreate() {
    if (button) button->onClick.Add(this, &SettingsPopupSwitchButton::OnClick);
}

void SettingsPopupSwitchButton::OnDestroy() {
    if (button) button->onClick.Remove(this, &SettingsPopupSwitchButton::OnClick);
}

void SettingsPopupSwitchButton::Initialize(bool value) {
    _value = value;
    SwitchState(value, true);
}

void SettingsPopupSwitchButton::OnClick() {
    _value = !_value;
    SwitchState(_value, false);
    GameFeedbacks::Instance().PlayButtonFeedback(buttonType);
    _onSwitch.Raise(_value);
}

void SettingsPopupSwitchButton::SwitchState(bool value, bool immediately) {
    // Without an animation the switch still works: the value flips and the event is raised, but
    // nothing moves.
    if (!switchAnimation) return;
    if (immediately) {
        value ? switchAnimation->SetEndState() : switchAnimation->SetBeginState();
    } else {
        value ? switchAnimation->PlayForward() : switchAnimation->PlayBackward();
    }
}

}  // namespace julienne
