/*
 * Drives one offer card, which is bought either for coins or with a video. Initialize stores the
 * offer and hides the buttons, Show brings up the one that fits, and a coin subscription then
 * swaps the buy and grey buttons as the balance changes. Taps are only passed on as an event; the
 * owner decides what they mean and calls Open, which ends the swapping and marks the card as
 * taken.
 */
#include "meta/rewards/RewardIngredientsScreenButton.h"

#include "economy/items/IngredientShopItem.h"
#include "engine/canvas/Text.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

void RewardIngredientsScreenButton::OnCreate() {
    // Both working buttons raise the same event, and the listener tells them apart through
    // IsRewarded(). The grey button gets no handler.
    if (defaultButton) _clicks.Add(defaultButton->OnClick().Add(this, [this] { onClickEvent.Raise(); }));
    if (rewardedButton) {
        if (MTweenAnimation* tween = rewardedButton->ShowAnimation()) tween->SetBeginState();
        _clicks.Add(rewardedButton->OnClick().Add(this, [this] { onClickEvent.Raise(); }));
    }
}

void RewardIngredientsScreenButton::OnDestroy() {
    _coinsSubscription.Dispose();
    _clicks.Clear();
    if (defaultButton) defaultButton->OnClick().RemoveAll();
    if (rewardedButton) rewardedButton->OnClick().RemoveAll();
    onClickEvent.RemoveAll();
}

IngredientType RewardIngredientsScreenButton::IngredientType() const {
    const auto& item = _cachedRewardIngredientsCostInfo.shopItem;
    return item ? item->GetIngredientType() : IngredientType::None;
}

void RewardIngredientsScreenButton::Initialize(const RewardIngredientsCostInfo& info, int index) {
    _cachedRewardIngredientsCostInfo = info;
    // Index 2 has no price: its cost stays 0, its price labels are left alone and it does not
    // follow the balance.
    _hasPrice = index == 0 || index == 1;
    if (_hasPrice) {
        currentCost = index == 0 ? info.cost1 : info.cost2;
        const std::string price = std::to_string(currentCost);
        if (coinsCountLabel) coinsCountLabel->SetText(price);
        if (coinsLabel) coinsLabel->SetText(price);
    }
    if (nameLabel && info.shopItem) nameLabel->SetText(info.shopItem->shopItemName);
    if (rewardedButton) rewardedButton->Hide(true);
    if (defaultButton) defaultButton->Hide(true);
    if (closeDefaultButton) closeDefaultButton->Hide(true);
    if (!_hasPrice) return;
    if (StatisticsManager* profile = StatisticsManager::Instance()) {
        _coinsSubscription = profile->CoinsCount().Subscribe(this, [this](const int& coins) {
            // Before the card has shown, `Show` puts up the right one.
            if (_isShown && !_isOpened) ShowPriceButton(coins >= currentCost);
        });
    }
}

// For a price of 120, a balance of 119 shows the grey button and 120 the buy button.
void RewardIngredientsScreenButton::ShowPriceButton(bool affordable) {
    UIAnimatedButtonWrapper* shown = affordable ? defaultButton.Get() : closeDefaultButton.Get();
    UIAnimatedButtonWrapper* hidden = affordable ? closeDefaultButton.Get() : defaultButton.Get();
    if (hidden) hidden->Hide(false);
    if (shown) shown->Show(false);
}

void RewardIngredientsScreenButton::Show(bool immediately, Callback callback) {
    // Set before the animation starts, so a balance that changes while it plays already swaps the
    // buttons.
    _isShown = true;
    MTweenAnimation* animation = showAnimation.Get();
    // Without an animation the callback still runs, at once, so a caller that waits for it is not
    // left hanging.
    if (immediately || !animation) {
        if (animation) animation->SetEndState();
        Call(callback);
    } else {
        OnNextEnd(*animation, this, std::move(callback));
        animation->PlayForwardFromStart();
    }
    if (_isOpened) return;
    if (_isRewarded) {
        if (rewardedButton) rewardedButton->Show(false);
    } else if (_hasPrice) {
        StatisticsManager* profile = StatisticsManager::Instance();
        ShowPriceButton(profile && profile->CoinsCount().Value() >= currentCost);
    }
}

void RewardIngredientsScreenButton::Hide(bool immediately, Callback callback) {
    MTweenAnimation* animation = hideAnimation.Get();
    if (immediately || !animation) {
        if (animation) animation->SetEndState();
        Call(callback);
    } else {
        OnNextEnd(*animation, this, std::move(callback));
        animation->PlayForwardFromStart();
    }
    if (_isRewarded) {
        if (rewardedButton) rewardedButton->Hide(false);
    } else {
        // Either of the two may be up, depending on the balance, so both are put away.
        if (defaultButton) defaultButton->Hide(false);
        if (closeDefaultButton) closeDefaultButton->Hide(false);
    }
}

void RewardIngredientsScreenButton::ShowRewardedButton(Callback callback) {
    _isRewarded = true;
    if (!rewardedButton) {
        Call(callback);
        return;
    }
    rewardedButton->Show(false, std::move(callback));
}

void RewardIngredientsScreenButton::Open(OpenItemMethodType openItemMethodType, Callback callback) {
    // Ended first, so that the payment that follows cannot swap the buttons of a card already
    // sold.
    _coinsSubscription.Dispose();
    // Runs while `_isOpened` is still false and the item still unopened; the callback has to keep
    // its own record of the purchase.
    Call(callback);
    if (MTweenAnimation* animation = openAnimation.Get()) animation->PlayForwardFromStart();
    if (const auto& item = _cachedRewardIngredientsCostInfo.shopItem) item->Open(openItemMethodType);
    _isOpened = true;
    if (_isRewarded) {
        if (rewardedButton) rewardedButton->Hide(false);
    } else {
        if (defaultButton) defaultButton->Hide(false);
    }
}

}  // namespace julienne
