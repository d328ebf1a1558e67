#pragma once

#include "foundation/audio/GameFeedbacks.h"
#include "ui/widgets/BasePanel.h"

namespace julienne {

class Button;

/// The main menu's settings button, which opens the settings popup.
class SettingsButtonPanel final : public BasePanel {
public:
    Ref<Button> button;
    GameFeedbacks::ButtonType buttonType = GameFeedbacks::ButtonType::Default;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnClick();
};

}  // namespace julienne
