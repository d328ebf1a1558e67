#pragma once

#include "engine/reactive/Subscription.h"
#include "foundation/audio/GameFeedbacks.h"
#include "ui/widgets/BasePanel.h"

namespace julienne {

class Button;
class MTweenAnimation;

/// The order screen's hub button: shown once the player has played `requiredLevelsCount` levels, when the game
/// settings turn the hub on; it opens the hub.
class HubButtonPanel final : public BasePanel {
public:
    Ref<Button> hubButton;
    GameFeedbacks::ButtonType hubButtonType = GameFeedbacks::ButtonType::Default;
    int requiredLevelsCount = 1;
    /// Nothing plays it.
    Ref<MTweenAnimation> badgeShowAnimation;

    void CheckAvailability();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnClick();

    Subscription _click;
    Subscription _opened;
};

}  // namespace julienne
