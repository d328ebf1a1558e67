#pragma once

#include "economy/items/OpenItemMethodType.h"
#include "economy/rewards/RewardIngredientsData.h"
#include "engine/core/Callback.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne {

class MTweenAnimation;
class Text;
class UIAnimatedButtonWrapper;

/// One ingredient offer of the reward-ingredients customer: the first two are sold for coins at the row's first and
/// second price, the last for a video. A coins offer shows its grey button instead while the player cannot pay.
class RewardIngredientsScreenButton final : public Component {
public:
    Event<> onClickEvent;
    /// Buys for coins.
    Ref<UIAnimatedButtonWrapper> defaultButton;
    /// Shown instead of `defaultButton` while the balance is below the price; it does nothing.
    Ref<UIAnimatedButtonWrapper> closeDefaultButton;
    /// Takes the offer for a video.
    Ref<UIAnimatedButtonWrapper> rewardedButton;
    Ref<Text> coinsCountLabel;
    Ref<Text> coinsLabel;
    /// The ingredient's name.
    Ref<Text> nameLabel;
    float openDelay = 0.5f;
    Ref<MTweenAnimation> openAnimation;
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;

    /// Offers 0 and 1 cost `cost1` and `cost2`; others have no price.
    void Initialize(const RewardIngredientsCostInfo& info, int index);
    void Show(bool immediately, Callback callback);
    void Hide(bool immediately, Callback callback);
    /// Calls back at once, then opens the item and puts the used button away.
    void Open(OpenItemMethodType openItemMethodType, Callback callback);
    void ShowRewardedButton(Callback callback);
    void HideRewardedButton() { _isRewarded = false; }
    void Close() {}

    const RewardIngredientsCostInfo& GetRewardIngredientsCostInfo() const { return _cachedRewardIngredientsCostInfo; }
    int CurrentCost() const { return currentCost; }
    bool IsRewarded() const { return _isRewarded; }
    void SetIsRewarded(bool value) { _isRewarded = value; }
    bool IsOpened() const { return _isOpened; }
    Event<>& OnClickEvent() { return onClickEvent; }
    julienne::IngredientType IngredientType() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowPriceButton(bool affordable);

    RewardIngredientsCostInfo _cachedRewardIngredientsCostInfo;
    int currentCost = 0;
    bool _hasPrice = false;
    bool _isRewarded = false;
    bool _isOpened = false;
    bool _isShown = false;
    Subscription _coinsSubscription;
    Subscriptions _clicks;
};

}  // namespace julienne
