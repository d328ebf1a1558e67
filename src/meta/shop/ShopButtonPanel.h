#pragma once

#include "engine/reactive/Subscription.h"
#include "foundation/audio/GameFeedbacks.h"
#include "ui/widgets/BasePanel.h"

namespace julienne {

class Button;

/// The order screen's way into the shop, shown from a given level on, with a badge while something can be bought.
class ShopButtonPanel final : public BasePanel {
public:
    Ref<Button> shopButton;
    GameFeedbacks::ButtonType shopButtonType = GameFeedbacks::ButtonType::Default;
    /// The level number (from 0) from which the shop is offered.
    int requiredLevelsCount = 1;
    /// Its end state shows the badge.
    Ref<MTweenAnimation> badgeShowAnimation;

    void CheckAvailability();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShopButton_OnClick();

    Subscriptions _listeners;
};

}  // namespace julienne
