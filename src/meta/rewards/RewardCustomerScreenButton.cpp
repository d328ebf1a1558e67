/*
 * Carries one card from idle through a free tap or a video offer to opened and finally granted.
 * The screen writes the prize with `Initialize` before `Open`, because `Grant` hands out whatever
 * the card holds when its delay ends. `_isOpened` is set as soon as opening begins and
 * `_isGranted` only when the item is given, so the two differ during `openDelay`. Timers and
 * animation ends carry the waiting, and report through the caller's callback.
 */
#include "meta/rewards/RewardCustomerScreenButton.h"

#include <memory>

#include "economy/items/CurrencyPacks.h"
#include "economy/items/ShopItemBase.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Enum.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/tween/MBTweenAnimation.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

namespace {

constexpr const char* kScreenName = "reward_customer_screen";

void SetActive(const Ref<Node>& node, bool active) {
    if (node && node->ActiveSelf() != active) node->SetActive(active);
}

}  // namespace

void RewardCustomerScreenButton::OnCreate() {
    if (defaultButton) {
        defaultButton->SetInteractable(false);
        _clicks.Add(defaultButton->onClick.Add(this, [this] {
            // Turned off before the event goes out, so a second touch cannot raise it again; the
            // screen decides whether it comes back.
            if (defaultButton) defaultButton->SetInteractable(false);
            onClickEvent.Raise();
        }));
    }
    if (rewardedButton) {
        if (MTweenAnimation* tween = rewardedButton->ShowAnimation()) tween->SetBeginState();
        if (Button* button = rewardedButton->GetButton()) button->SetInteractable(false);
        _clicks.Add(rewardedButton->OnClick().Add(this, [this] { onClickEvent.Raise(); }));
    }
}

void RewardCustomerScreenButton::OnDestroy() {
    _clicks.Clear();
    // Also drops a grant still waiting in `Open`, so the screen's input block has to last until
    // `Open` reports back.
    _timers.Clear();
    _showEnd.Dispose();
    if (defaultButton) defaultButton->onClick.RemoveAll();
    if (rewardedButton) rewardedButton->OnClick().RemoveAll();
    onClickEvent.RemoveAll();
}

void RewardCustomerScreenButton::SetFreeTapEnabled(bool enabled) {
    if (defaultButton) defaultButton->SetInteractable(enabled && !_isOpened && !_isRewarded);
}

// May be called repeatedly on one card. It resets the offer but not `_isOpened` or `_isGranted`,
// so an opened card stays opened. A coins prize of 50 gets the label +50; a null item is treated
// as a non-coins prize and keeps the earlier pictures.
void RewardCustomerScreenButton::Initialize(const RewardCustomerReward& reward) {
    _cachedRewardCustomerReward = reward;
    _isRewarded = false;
    const ShopItemBase* item = reward.showItem.get();
    const auto* coins = dynamic_cast<const CoinsShopItem*>(item);
    if (item) {
        RewardArt::SetPicture(iconImage.Get(), *item);
        RewardArt::SetPicture(skinImage.Get(), *item);
    }
    if (coins) {
        if (coinsCountLabel) coinsCountLabel->SetText("+" + std::to_string(coins->CoinsCount()));
        SetActive(moneyReward, true);
        SetActive(skinReward, false);
    } else {
        SetActive(moneyReward, false);
        SetActive(skinReward, true);
    }
    // The prize's own look replaces the previous one.
    if (Node* old = _preview.Get()) old->Destroy();
    _preview = item && !coins ? MakeRewardPreview(*item, previewSpots) : nullptr;
}

void RewardCustomerScreenButton::Show(bool immediately, Callback callback) {
    MTweenAnimation* animation = showAnimation.Get();
    if (immediately || !animation) {
        if (animation) animation->SetEndState();
        Call(callback);
        return;
    }
    // Listens before playing, so an end that comes at once is still heard.
    OnNextEnd(*animation, this, std::move(callback));
    animation->PlayForwardFromStart();
}

void RewardCustomerScreenButton::Hide(bool immediately, Callback callback) {
    MTweenAnimation* animation = hideAnimation.Get();
    if (immediately || !animation) {
        if (animation) animation->SetEndState();
        Call(callback);
        return;
    }
    OnNextEnd(*animation, this, std::move(callback));
    animation->PlayForwardFromStart();
}

void RewardCustomerScreenButton::ShowRewardedButton(Callback onFinish) {
    _isRewarded = true;
    if (defaultButton) defaultButton->SetInteractable(false);
    // Without a video button the callback still runs, or the screen would wait with its input
    // blocked.
    if (!rewardedButton) {
        Call(onFinish);
        return;
    }
    rewardedButton->Show(false, std::move(onFinish));
}

void RewardCustomerScreenButton::Open(OpenItemMethodType openItemMethodType, Callback onFinish) {
    // The caller hears of the end only once the prize is the player's as well: a card that goes earlier would
    // otherwise take an earned prize with it.
    auto pending = std::make_shared<int>(2);
    // Two timers share `pending`: with `openDelay` 0.5 and an animation of 0.8, the grant at 0.5
    // brings it to 1 and the end at 0.8 brings it to 0, which calls back. Without an animation the
    // second timer has length 0 and the grant is the later one.
    auto done = [pending, onFinish] {
        if (--*pending == 0) Call(onFinish);
    };
    _timers.Add(Timer::After(this, openDelay, [this, openItemMethodType, done] {
        Grant(openItemMethodType);
        done();
    }));
    const float openDuration = openAnimation ? openAnimation->TotalDuration() : 0;
    _timers.Add(Timer::After(this, openDuration, done));

    if (MBTweenAnimation* animation = openAnimation.Get()) {
        animation->SetBeginStateImmediately();
        animation->SetEndState(0);
    }
    if (rewardedButton) rewardedButton->Hide(false);
    if (defaultButton) defaultButton->SetInteractable(false);
    if (_cachedRewardCustomerReward.rewardType == RewardType::Epic) {
        epicRewardOpenFeedback.Play();
    } else {
        defaultRewardOpenFeedback.Play();
    }
    // Set without waiting for the grant, so `OnButtonClick` refuses the card and the screen's
    // teardown does not report its prize as lost.
    _isOpened = true;
}

void RewardCustomerScreenButton::Grant(OpenItemMethodType openItemMethodType) {
    const std::shared_ptr<ShopItemBase> item = _cachedRewardCustomerReward.showItem;
    if (!item || _isGranted) return;
    _isGranted = true;
    StatisticsManager* profile = StatisticsManager::Instance();
    // Read before the item opens, so the tracked balance is the one from before the prize.
    const int balance = profile ? profile->CoinsCount().Value() : 0;
    item->Open(openItemMethodType, iconImage ? Ref<Node>(&iconImage->GetNode()) : Ref<Node>());
    if (const auto* coins = dynamic_cast<const CoinsShopItem*>(item.get()))
        BraskKitManager::TrackSoftIncome(coins->CoinsCount(), balance, kScreenName);
    // Coins prizes are equipped too; nothing reads that entry.
    if (profile) profile->CurrentShopEquippedItems().EquipItem(item->CurrentItemType(), item->contentKey);
}

}  // namespace julienne
