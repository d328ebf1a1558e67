#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "foundation/audio/GameFeedbacks.h"

namespace julienne {

class Button;
class MTweenAnimation;

/// Listeners get the switch's new value.
using SwitchButtonEvent = Event<bool>;

/// An on/off switch. It only mirrors a value owned elsewhere: a tap flips it, animates it and tells `OnSwitch`.
class SettingsPopupSwitchButton final : public Component {
public:
    Ref<Button> button;
    GameFeedbacks::ButtonType buttonType = GameFeedbacks::ButtonType::Default;
    /// Begin: off; end: on.
    Ref<MTweenAnimation> switchAnimation;

    SwitchButtonEvent& OnSwitch() { return _onSwitch; }
    bool Value() const { return _value; }
    /// Shows the value at once, without feedback or event.
    void Initialize(bool value);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnClick();
    void SwitchState(bool value, bool immediately);

    bool _value = false;
    SwitchButtonEvent _onSwitch;
};

}  // namespace julienne
