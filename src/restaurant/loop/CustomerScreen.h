#pragma once

#include "engine/reactive/Subscription.h"
#include "ui/screens/Screen.h"

namespace julienne {

class BasePanel;
class Button;
class MTweenAnimation;
class Restaurant;
class Text;
class UIDraggedActiveArea;

/// The order screen, the main menu between levels: the order's number comes up and goes again, then a tap-to-play
/// caption, after which a tap on the touch area starts cooking the ordered recipe.
class CustomerScreen final : public Screen {
public:
    Ref<Button> openHubButton;
    /// Reacts only while enabled; disabled at every show until the tap-to-play caption is up.
    Ref<UIDraggedActiveArea> activeArea;
    /// Seconds.
    float showTapToPlayDelay = 1;
    Ref<MTweenAnimation> showTapToPlayAnimation;
    Ref<MTweenAnimation> hideTapToPlayAnimation;
    /// Seconds before the order caption comes up.
    float showOrderDelay = 1;
    /// Seconds the order caption stays up before it hides.
    float hideOrderDelay = 1;
    Ref<MTweenAnimation> showOrderAnimation;
    Ref<MTweenAnimation> hideOrderAnimation;
    Ref<Text> orderLabel;
    Ref<BasePanel> shopButtonPanel;
    Ref<BasePanel> hubButtonPanel;
    Ref<BasePanel> settingsButtonPanel;

    CustomerScreen() { currentScreenType = ScreenType::CustomerScreen; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    void ShowStart() override;

private:
    void OnTap();
    void OnHubClicked();
    void EnableActiveArea();
    /// After the delay, the tap-to-play caption and then the touch area.
    void StartTapToPlay();
    static Restaurant* CurrentRestaurant();

    Subscription _tapToPlayTimer;
    Subscription _orderTimer;
    Subscription _tapToPlayEnd;
    /// From a show until the touch area is enabled. The hub hides this screen's node meanwhile, which ends its
    /// routines, so the wait starts again when the node comes back.
    bool _isWaitingForTapToPlay = false;
};

}  // namespace julienne
