#pragma once

#include <memory>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Template.h"
#include "ui/popups/Popup.h"

namespace julienne {

class CameraController;
class GemsShopItem;
class HubContent;
class HubScene;
class HubUpgradeButton;
class RectTransform;
class RewardedVideoCostValue;
class Text;
class UIAnimatedButtonWrapper;

/// The popup over the hub: a button over each object, the gems-for-a-video offer and the way out. One object that
/// cannot be afforded is offered for a video at a time.
class HubScreen final : public Popup {
public:
    Ref<UIAnimatedButtonWrapper> closeButton;
    Ref<UIAnimatedButtonWrapper> getGemsADButton;
    /// Show "+" and the pack's gems.
    std::vector<Ref<Text>> gemsAdLabels;
    std::shared_ptr<GemsShopItem> gemsShopItem;
    /// Made once for each object.
    Template buttonTemplate;
    /// The buttons' parent; its rectangle is the viewport they are placed in.
    Ref<RectTransform> buttonsParent;
    /// The price of both video purchases.
    std::shared_ptr<julienne::RewardedVideoCostValue> rewardedVideoCostValue;

    HubScreen() { type = PopupType::Hub; }

    julienne::RewardedVideoCostValue* RewardedVideoCostValue() const { return rewardedVideoCostValue.get(); }
    HubScene* CachedHubScene() const { return _cachedHubScene.Get(); }
    const std::vector<Ref<HubUpgradeButton>>& HubUpgradeButtons() const { return _hubUpgradeButtons; }

    /// The hub that the close button closes; given as the popup starts to show, so that a tap closes it at once.
    void SetHubScene(HubScene& hubScene);
    /// Makes the buttons of the hub's objects; called once the popup has shown.
    void Initialize(HubScene& hubScene);
    void CreateHubUpgradeButton(HubContent& content);

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowStart() override;
    void HideStart() override;

private:
    void BuyGems();
    void RecheckBalance();
    void RecheckAfterRewarded();
    /// Offers one candidate for a video, unless a candidate already holds the offer.
    void OfferRewarded();

    Ref<HubScene> _cachedHubScene;
    Ref<CameraController> _cachedCameraController;
    std::vector<Ref<HubUpgradeButton>> _hubUpgradeButtons;
    Subscription _gemsBalance;
    Subscriptions _recheck;
    Subscriptions _clicks;
};

}  // namespace julienne
