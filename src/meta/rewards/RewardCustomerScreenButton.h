#pragma once

#include <vector>

#include "economy/items/OpenItemMethodType.h"
#include "economy/items/ShopItemBase.h"
#include "economy/rewards/RewardCustomerManager.h"
#include "engine/core/Callback.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "foundation/audio/Feedback.h"
#include "meta/rewards/RewardArt.h"

namespace julienne {

class Button;
class Image;
class MBTweenAnimation;
class MTweenAnimation;
class Text;
class UIAnimatedButtonWrapper;

/// One prize card of the reward customer. Its free tap area and its video button both raise `onClickEvent`; the
/// screen decides what a tap wins and assigns it with `Initialize`, so that a card's prize can change at every tap.
/// The free tap area takes touches only once the screen has enabled it, after the card has shown.
class RewardCustomerScreenButton final : public Component {
public:
    Event<> onClickEvent;
    /// The prize's picture; its node is where a coins prize's coins fly from.
    Ref<Image> iconImage;
    Ref<Image> skinImage;
    Ref<Button> defaultButton;
    Ref<UIAnimatedButtonWrapper> rewardedButton;
    Ref<Text> coinsCountLabel;
    /// Shown for a coins prize, and `skinReward` for any other.
    Ref<Node> moneyReward;
    Ref<Node> skinReward;
    /// Where a skin prize's 3D preview is made.
    std::vector<PreviewSpot> previewSpots;
    /// Seconds from the tap (or the earned video) to the prize being granted.
    float openDelay = 0.5f;
    Ref<MBTweenAnimation> openAnimation;
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;
    Feedback defaultRewardOpenFeedback;
    Feedback epicRewardOpenFeedback;

    void Initialize(const RewardCustomerReward& reward);
    /// Immediately: the end state and the callback at once; else the callback at the animation's end.
    void Show(bool immediately, Callback callback);
    void Hide(bool immediately, Callback callback);
    /// Grants the prize after `openDelay` and calls back once both the grant and the opening animation are done.
    void Open(OpenItemMethodType openItemMethodType, Callback onFinish);
    /// Turns the card into a video offer; the callback once the video button has shown.
    void ShowRewardedButton(Callback onFinish);
    void HideRewardedButton(Callback) { _isRewarded = false; }
    void Close() {}
    /// Lets the free tap area take touches; it is off until the card has shown.
    void SetFreeTapEnabled(bool enabled);

    bool IsRewarded() const { return _isRewarded; }
    bool IsOpened() const { return _isOpened; }
    /// The prize has been handed to the player.
    bool IsGranted() const { return _isGranted; }
    const RewardCustomerReward& GetRewardCustomerReward() const { return _cachedRewardCustomerReward; }
    Event<>& OnClickEvent() { return onClickEvent; }
    /// The current prize's 3D preview, or null.
    Node* Preview() const { return _preview.Get(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Grant(OpenItemMethodType openItemMethodType);

    RewardCustomerReward _cachedRewardCustomerReward;
    bool _isRewarded = false;
    bool _isOpened = false;
    bool _isGranted = false;
    Ref<Node> _preview;
    Subscriptions _clicks;
    Subscriptions _timers;
    Subscription _showEnd;
};

}  // namespace julienne
