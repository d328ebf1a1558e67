#pragma once

#include <vector>

#include "economy/progression/RewardInfo.h"
#include "engine/core/Callback.h"
#include "engine/reactive/Subscription.h"
#include "ui/popups/Popup.h"

namespace julienne {

class Button;
class MTweenAnimation;
class Text;
class UIAnimatedButtonWrapper;

/// The surprise box offered after a level: claim the reward (buy it at its price and equip it) or skip it. The skip
/// button appears after a delay. A purchase that ends after the popup has gone still grants and equips; the popup is
/// touched only while it lives.
class SurpriseBoxPopup final : public Popup {
public:
    /// Where the preview of each item type is placed.
    struct RewardSpawnInfo {
        ItemType itemType = ItemType::Knife;
        Ref<Node> parent;
        /// Shown in `captionLabel` once the prize of this type is revealed; empty keeps the caption.
        std::string caption;
    };

    Ref<UIAnimatedButtonWrapper> claimButton;
    /// Further areas that also claim.
    std::vector<Ref<Button>> additionalClaimButtons;
    Ref<UIAnimatedButtonWrapper> skipButton;
    /// The hide animations after a claim and after a skip.
    Ref<MTweenAnimation> claimAnimation;
    Ref<MTweenAnimation> skipAnimation;
    std::vector<RewardSpawnInfo> rewardSpawnInfos;
    /// Optional. On a claim the closed gift goes, the prize shows with `revealAnimation` and the caption names it;
    /// the popup closes `revealSeconds` later, so that the player sees what was won.
    Ref<Node> giftRoot;
    Ref<Text> captionLabel;
    Ref<MTweenAnimation> revealAnimation;
    float revealSeconds = 0;

    void Initialize(const RewardInfo& currentRewardInfo, Callback onCompleteCallback);
    const RewardInfo& CurrentRewardInfo() const { return _currentRewardInfo; }

    void ClaimButton_OnClick();
    void SkipButton_OnClick();
    void HidePopup(bool isSurpriseBoxOpened);
    /// The preview of the item under the spawn point of its type; a knife shows its own knife template.
    void TryCreateRewardPreview(const ShopItemBase& shopItem);
    void CreateRewardPreview(const Template& preview, Node& parent);
    void DisableButtons();
    /// Whether the prize is on show, between a granted claim and the popup's close.
    bool IsRevealing() const { return _isRevealing; }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowStart() override;
    void HideStart() override;

private:
    void SetAdditionalClaimButtons(bool interactable);
    void Reveal(const ShopItemBase& item);

    RewardInfo _currentRewardInfo;
    Callback _onCompleteCallback;
    Subscription skipButtonShowDisposable;
    Subscriptions _clicks;
    bool _isClaiming = false;
    bool _isHidden = false;
    bool _isRevealing = false;
    Subscription _revealTimer;
};

}  // namespace julienne
