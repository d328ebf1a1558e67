/*
 * Runs the surprise box on screen, from the first show to a claim or a skip. A claim starts a
 * purchase whose result may come much later; success leads to Reveal, which shows the prize and
 * then closes the popup. A skip closes it directly and advances the reward index. The flags for
 * claiming, revealing and hidden keep these paths from crossing, and callbacks reach the popup
 * through a Ref that they check first. Initialize has to supply the reward before a claim can do
 * anything.
 */
#include "economy/progression/SurpriseBoxPopup.h"

#include "economy/items/ShopItems.h"
#include "economy/progression/SurpriseBoxManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/tween/MTweenAnimation.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

void SurpriseBoxPopup::Initialize(const RewardInfo& currentRewardInfo, Callback onCompleteCallback) {
    _currentRewardInfo = currentRewardInfo;
    _onCompleteCallback = std::move(onCompleteCallback);
}

void SurpriseBoxPopup::OnCreate() {
    Popup::OnCreate();
    // The subscriptions all go into _clicks, so DisableButtons can cut them in one step. Buttons
    // that are not set are passed over.
    if (UIAnimatedButtonWrapper* claim = claimButton.Get())
        _clicks.Add(claim->OnClick().Add(this, &SurpriseBoxPopup::ClaimButton_OnClick));
    for (const Ref<Button>& area : additionalClaimButtons) {
        if (Button* button = area.Get()) _clicks.Add(button->onClick.Add(this, &SurpriseBoxPopup::ClaimButton_OnClick));
    }
    if (UIAnimatedButtonWrapper* skip = skipButton.Get())
        _clicks.Add(skip->OnClick().Add(this, &SurpriseBoxPopup::SkipButton_OnClick));
}

void SurpriseBoxPopup::OnDestroy() {
    DisableButtons();
    Popup::OnDestroy();
}

void SurpriseBoxPopup::SetAdditionalClaimButtons(bool interactable) {
    for (const Ref<Button>& area : additionalClaimButtons) {
        if (Button* button = area.Get()) button->SetInteractable(interactable);
    }
}

void SurpriseBoxPopup::ShowStart() {
    Popup::ShowStart();
    // The extra claim areas stay inert until the claim button has finished showing, when its
    // callback turns them on.
    SetAdditionalClaimButtons(false);
    const Ref<SurpriseBoxPopup> self = this;
    if (UIAnimatedButtonWrapper* claim = claimButton.Get()) {
        claim->Hide(true);
        claim->Show(false, [self] {
            if (SurpriseBoxPopup* popup = self.Get()) popup->SetAdditionalClaimButtons(true);
        });
    }
    if (UIAnimatedButtonWrapper* skip = skipButton.Get()) skip->Hide(true);
    // Dropping the earlier timer first keeps a repeated show from leaving two of them pending.
    skipButtonShowDisposable.Dispose();
    skipButtonShowDisposable = Timer::After(this, GameSettings::Instance().surpriseBoxSkipButtonShowDelay, [self] {
        if (SurpriseBoxPopup* popup = self.Get()) {
            if (UIAnimatedButtonWrapper* skip = popup->skipButton.Get()) skip->Show(false);
        }
    });
}

void SurpriseBoxPopup::ClaimButton_OnClick() {
    // One claim at a time: a second tap while a video plays must not start another purchase.
    if (_isClaiming || _isHidden || !_currentRewardInfo.shopItem) return;
    // Set before the purchase starts, because a result delivered within the call clears it.
    // Setting it afterwards would leave it true and block later claims.
    _isClaiming = true;
    const Ref<SurpriseBoxPopup> self = this;
    const std::shared_ptr<ShopItemBase> item = _currentRewardInfo.shopItem;
    SurpriseBoxManager::Instance().TryPurchaseReward(_currentRewardInfo, [self, item](bool ok) {
        SurpriseBoxPopup* popup = self.Get();
        if (!popup) return;  // skipped or gone meanwhile: the reward is granted and equipped all the same
        // Cleared on failure too, so the player can try the claim again.
        popup->_isClaiming = false;
        // The skip button still works while a purchase is pending, so a successful result can find
        // the popup already closing; it must not start a reveal then.
        if (!ok || popup->_isHidden || popup->_isRevealing) return;
        popup->Reveal(*item);
    });
}

void SurpriseBoxPopup::Reveal(const ShopItemBase& item) {
    // From here SkipButton_OnClick does nothing, so a prize already granted cannot be counted as
    // skipped.
    _isRevealing = true;
    // Nothing more to press while the prize is on show.
    DisableButtons();
    SetAdditionalClaimButtons(false);
    if (UIAnimatedButtonWrapper* claim = claimButton.Get()) claim->Hide(false);
    if (UIAnimatedButtonWrapper* skip = skipButton.Get()) skip->Hide(false);
    // Otherwise a claim made before the delay ran out would let the skip button appear over the
    // prize.
    skipButtonShowDisposable.Dispose();
    TryCreateRewardPreview(item);
    if (Node* gift = giftRoot.Get()) gift->SetActive(false);
    // This lookup goes by type alone, while the preview also needs a parent node. A type without a
    // parent can therefore still change the caption.
    const auto spawn = std::find_if(rewardSpawnInfos.begin(), rewardSpawnInfos.end(), [&](const RewardSpawnInfo& info) {
        return info.itemType == item.CurrentItemType();
    });
    if (captionLabel && spawn != rewardSpawnInfos.end() && !spawn->caption.empty())
        captionLabel->SetText(spawn->caption);
    if (MTweenAnimation* reveal = revealAnimation.Get()) reveal->PlayForwardFromStart();
    // The default of 0 closes the popup at once, with no timer.
    if (revealSeconds <= 0) {
        HidePopup(true);
        return;
    }
    const Ref<SurpriseBoxPopup> self = this;
    _revealTimer = Timer::After(this, revealSeconds, [self] {
        // HidePopup may have been called from elsewhere during the wait; the check prevents a
        // second hide and a second completion callback.
        if (SurpriseBoxPopup* popup = self.Get(); popup && !popup->_isHidden) popup->HidePopup(true);
    });
}

void SurpriseBoxPopup::SkipButton_OnClick() {
    if (_isHidden || _isRevealing) return;
    HidePopup(false);
}

void SurpriseBoxPopup::HidePopup(bool isSurpriseBoxOpened) {
    // Set first, so that a purchase result or click arriving during the hide is ignored.
    _isHidden = true;
    hideAnimation = isSurpriseBoxOpened ? claimAnimation : skipAnimation;
    // Only a skip advances the index. After a claim the opened item leaves the unopened list by
    // itself.
    if (!isSurpriseBoxOpened) SurpriseBoxManager::Instance().SkipRewardPurchase(_currentRewardInfo);
    // The popup is destroyed once hidden, so the callback travels by value.
    Callback onComplete = _onCompleteCallback;
    if (PopupManager* popups = PopupManager::Instance()) {
        popups->HidePopup(PopupType::SurpriseBox, std::move(onComplete));
    } else if (onComplete) {
        // Without a popup manager the callback still runs, so whoever waits for the popup can go
        // on.
        onComplete();
    }
}

void SurpriseBoxPopup::TryCreateRewardPreview(const ShopItemBase& shopItem) {
    const auto spawn = std::find_if(rewardSpawnInfos.begin(), rewardSpawnInfos.end(), [&](const RewardSpawnInfo& info) {
        // Spawn points without a parent are passed over, and if none is left no preview is made.
        return info.itemType == shopItem.CurrentItemType() && info.parent;
    });
    if (spawn == rewardSpawnInfos.end()) return;
    const auto* knife = dynamic_cast<const KnifeShopItem*>(&shopItem);
    // A knife without its own template falls back to the general preview, as do items of other
    // types.
    CreateRewardPreview(knife && knife->itemTemplate ? knife->itemTemplate : shopItem.previewTemplate, *spawn->parent);
}

void SurpriseBoxPopup::CreateRewardPreview(const Template& preview, Node& parent) {
    // Models under a canvas node are drawn with the interface, in its place in the tree.
    if (Node* instance = Instantiate(preview, &parent)) {
        // Zero offset and no rotation put the preview exactly at its spawn parent, whatever
        // transform the template carries.
        instance->SetLocalPosition({});
        instance->SetLocalRotation(Quaternion::Identity());
    }
}

// Nothing but OnCreate connects the clicks, so once cleared they stay off for the life of this
// popup. Repeated calls do no harm.
void SurpriseBoxPopup::DisableButtons() { _clicks.Clear(); }

void SurpriseBoxPopup::HideStart() {
    Popup::HideStart();
    DisableButtons();
    if (UIAnimatedButtonWrapper* claim = claimButton.Get()) claim->Hide(true);
    if (UIAnimatedButtonWrapper* skip = skipButton.Get()) skip->Hide(true);
    // Stops a pending delay from showing the skip button again during the hide.
    skipButtonShowDisposable.Dispose();
}

}  // namespace julienne
