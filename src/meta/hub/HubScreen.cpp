/*
 * Runs the hub popup: one floating upgrade button per object, a button that gives gems for a
 * rewarded video, and the offer of a rewarded upgrade. SetHubScene makes the close button work,
 * and Initialize later builds the upgrade buttons. From then on a change of the gem balance or a
 * rewarded video shown by a button leads to a recheck of the buttons, and each recheck ends in
 * OfferRewarded, which keeps the offer on one button at a time. The shared coin and gem counters
 * are swapped while the popup lives.
 */
#include "meta/hub/HubScreen.h"

#include <algorithm>

#include "camera/CameraController.h"
#include "economy/costs/CostValues.h"
#include "economy/items/CurrencyPacks.h"
#include "economy/shop/ShopManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/util/ArrayExtention.h"
#include "meta/hub/HubContent.h"
#include "meta/hub/HubScene.h"
#include "meta/hub/HubUpgradeButton.h"
#include "ui/counters/UISharedObjects.h"
#include "ui/counters/UIValueCounter.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

constexpr const char* kScreenName = "hub_screen";
constexpr const char* kGemsSlotPlace = "ad_rewarded_hub_get_gems";
constexpr const char* kUpgradeSlotPlace = "ad_rewarded_hub_upgrade";

UISharedObjects* Shared() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    ScreenManager* screens = gui ? gui->GetScreenManager() : nullptr;
    return screens ? screens->UiSharedObjects() : nullptr;
}

// The word sent with the tracked slot events, telling whether a rewarded video could be shown at
// that moment.
const char* Availability(const char* place) {
    return BraskKitManager::IsRewardedAvailable(place) ? "available" : "unavailable";
}

// An object may get the video offer if it has levels left, cannot be bought now and its day has
// come. With `openLevel` 3, level 1 of 4 and too few gems, it qualifies on day 3 but not on day 2.
bool IsRewardedCandidate(const HubContent& content, int day) {
    return content.CurrentLevel() < content.MaxLevel() && !content.CanBuy() && day >= content.OpenLevel();
}

}  // namespace

void HubScreen::OnCreate() {
    Popup::OnCreate();
    _cachedCameraController = Node::FindInScene<CameraController>();
    if (closeButton) {
        closeButton->Show(true);
        _clicks.Add(closeButton->OnClick().Add(this, [this] {
            // The hub closes once; a second tap during the popup's hide finds it closed or gone.
            if (HubScene* hub = _cachedHubScene.Get()) hub->Hide();
        }));
    }
    if (getGemsADButton) _clicks.Add(getGemsADButton->OnClick().Add(this, [this] { BuyGems(); }));
    if (StatisticsManager* profile = StatisticsManager::Instance()) {
        // The recheck waits for the next frame, so it does not run in the middle of the code that
        // is changing the balance; a purchase can then finish raising the level first.
        _gemsBalance = profile->GemsCount().Subscribe(
            this, [this](const int&) { _recheck.Add(Timer::NextFrame(this, [this] { RecheckBalance(); })); });
    }
    if (UISharedObjects* shared = Shared()) {
        // Coins give way to gems while the hub is up; OnDestroy swaps them back.
        if (UIValueCounter* coins = shared->CoinsCounter()) coins->Hide(true);
        if (UIValueCounter* gems = shared->GemsCounter()) gems->Show(false);
    }
}

void HubScreen::OnDestroy() {
    _clicks.Clear();
    // Drops rechecks still waiting for their frame, which would otherwise run over the buttons of
    // a popup being destroyed.
    _recheck.Clear();
    _gemsBalance.Dispose();
    if (UISharedObjects* shared = Shared()) {
        if (UIValueCounter* coins = shared->CoinsCounter()) coins->Show(true);
        if (UIValueCounter* gems = shared->GemsCounter()) gems->Hide(true);
    }
}

void HubScreen::ShowStart() {
    Popup::ShowStart();
    BraskKitManager::TrackScreen(kScreenName);
    BraskKitManager::TrackEvent("slot_on_screen", "get_gems", Availability(kGemsSlotPlace));
    BraskKitManager::TrackEvent("slot_on_screen", "ads_upgrade", Availability(kUpgradeSlotPlace));
}

// Stores the scene without building buttons, so that closing works before Initialize has run.
void HubScreen::SetHubScene(HubScene& hubScene) { _cachedHubScene = &hubScene; }

void HubScreen::HideStart() {
    // Closed while still sliding in: the hide takes over, and the show never lands the bars back in place.
    if (MTweenAnimation* show = showAnimation.Get(); show && show->CurrentState() == MTweenState::PlayedForward)
        show->Pause();
}

void HubScreen::Initialize(HubScene& hubScene) {
    _cachedHubScene = &hubScene;
    // Each call adds a button for every live object and removes none, so a second call on the same
    // popup would double them.
    for (const Ref<HubContent>& content : hubScene.HubContents()) {
        if (content) CreateHubUpgradeButton(*content);
    }
    // Without a gem pack the labels read "+0".
    const std::string gems = "+" + std::to_string(gemsShopItem ? gemsShopItem->GemsCount() : 0);
    for (const Ref<Text>& label : gemsAdLabels) {
        if (label) label->SetText(gems);
    }
}

void HubScreen::CreateHubUpgradeButton(HubContent& content) {
    if (!buttonTemplate || !buttonsParent) return;
    CameraController* controller = _cachedCameraController.Get();
    // The camera is needed just for placing the button; without one the button is still made.
    Camera* camera = controller ? controller->CurrentCamera() : nullptr;
    HubUpgradeButton* button = Instantiate<HubUpgradeButton>(buttonTemplate, &buttonsParent->GetNode());
    if (!button) return;
    button->GetNode().SetLocalScale(1);
    button->Initialize(content, *this);
    _hubUpgradeButtons.emplace_back(button);
    // The viewport point of the object's anchor, mapped onto the parent's rectangle: every object gets its button.
    const Vector3 anchor = content.UITransform() ? content.UITransform()->Position() : content.GetNode().Position();
    // Without a camera the point (0.5, 0.5) puts the button in the middle of the parent.
    const Vector3 viewport = camera ? camera->WorldToViewportPoint(anchor) : Vector3{0.5f, 0.5f, 0};
    // Viewport points run from 0 to 1 across the view, while the button's position is counted from
    // the parent's middle. On a parent 1000 wide, x = 0.75 gives 750 - 500 = 250, and x = 0.5
    // gives 0.
    const Vector2 size = buttonsParent->Size();
    if (auto* rect = button->GetNode().Get<RectTransform>())
        rect->SetAnchoredPosition({viewport.x * size.x - 0.5f * size.x, viewport.y * size.y - 0.5f * size.y});
    button->Show(false);
    button->CheckCost(false);
    button->OnRewardedShown().Add(this, [this] { RecheckAfterRewarded(); });
}

void HubScreen::BuyGems() {
    if (!gemsShopItem) return;
    StatisticsManager* profile = StatisticsManager::Instance();
    // Read before the purchase starts, since the result arrives when the gems may already have
    // been added, and the tracking wants the balance before the income.
    const int before = profile ? profile->GemsCount().Value() : 0;
    const int count = gemsShopItem->GemsCount();
    ShopManager::Instance().Buy(*gemsShopItem, rewardedVideoCostValue.get(),
                                [item = gemsShopItem, count, before](const PurchaseResult& result) {
                                    if (result.purchaseResultState == PurchaseResult::PurchaseResultState::OK)
                                        BraskKitManager::TrackHardIncome(count, before, kScreenName);
                                });
}

// Refreshes the buttons after a change of the balance. The button holding the video offer is
// passed over while its object still qualifies by price and level, so the offer does not jump to
// another object with each change of the gems.
void HubScreen::RecheckBalance() {
    for (const Ref<HubUpgradeButton>& button : _hubUpgradeButtons) {
        HubUpgradeButton* live = button.Get();
        HubContent* content = live ? live->CachedHubContent() : nullptr;
        if (!content) continue;
        // The offer stays with its holder while it still cannot be bought.
        if (live->CurrentButtonType() == HubUpgradeButton::ButtonType::Rewarded && !content->CanBuy() &&
            content->CurrentLevel() < content->MaxLevel())
            continue;
        // Reached by the holder too, once its object can be bought or is fully built.
        live->CheckCost(true);
    }
    OfferRewarded();
}

// Unlike RecheckBalance this passes over no button: the offer has been used, so its holder is
// checked like the rest before OfferRewarded looks for a holder again.
void HubScreen::RecheckAfterRewarded() {
    for (const Ref<HubUpgradeButton>& button : _hubUpgradeButtons) {
        if (button) button->CheckCost(true);
    }
    OfferRewarded();
}

// Leaves the offer where it is if a candidate already holds it, and otherwise gives it to a random
// one. Of three candidates with none holding it, one is drawn; on the next call that one is found
// and nothing changes.
void HubScreen::OfferRewarded() {
    const int day = HubUpgradeButton::CurrentDay();
    std::vector<HubUpgradeButton*> candidates;
    for (const Ref<HubUpgradeButton>& button : _hubUpgradeButtons) {
        HubUpgradeButton* live = button.Get();
        HubContent* content = live ? live->CachedHubContent() : nullptr;
        if (content && IsRewardedCandidate(*content, day)) candidates.push_back(live);
    }
    // The random draw below needs at least one candidate.
    if (candidates.empty()) return;
    const bool held = std::any_of(candidates.begin(), candidates.end(), [](const HubUpgradeButton* button) {
        return button->CurrentButtonType() == HubUpgradeButton::ButtonType::Rewarded;
    });
    if (!held) ArrayExtention::RandomObject(candidates)->ShowRewarded();
}

}  // namespace julienne
