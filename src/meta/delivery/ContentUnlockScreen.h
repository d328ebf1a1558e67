#pragma once

#include "engine/reactive/Subscription.h"
#include "ui/screens/Screen.h"

namespace julienne {

class Button;
class ContentRoom;
class MTweenAnimation;
class Text;
class UIAnimatedButtonWrapper;

/// The delivery screen over the room: a tap on the box opens it, then a button collects the station. It follows
/// the room's state, also when the room got ahead before the screen was ready.
class ContentUnlockScreen final : public Screen {
public:
    Ref<UIAnimatedButtonWrapper> collectRewardButton;
    /// The tap area over the box.
    Ref<Button> openGiftButton;
    Ref<Text> itemNameLabel;
    Ref<MTweenAnimation> tutorTapShowAnimation;
    Ref<MTweenAnimation> tutorTapHideAnimation;
    Ref<MTweenAnimation> titleTextShowAnimation;
    Ref<MTweenAnimation> titleTextHideAnimation;
    Ref<MTweenAnimation> giftTextShowAnimation;
    /// Not played.
    Ref<MTweenAnimation> giftTextHideAnimation;

    ContentUnlockScreen() { currentScreenType = ScreenType::ContentUnlockScreen; }

    void Initialize(ContentRoom* room);
    void OpenGiftButton_OnClick();
    void CollectRewardButton_OnClick();

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowStart() override;

private:
    Ref<ContentRoom> _cachedContentRoom;
    Subscriptions _clicks;
    Subscriptions _room;
};

}  // namespace julienne
