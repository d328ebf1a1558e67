/*
 * Drives one hub object's floating button, from choosing a variant to buying the upgrade.
 * Initialize ties the button to its object and screen, then CheckCost derives a variant from
 * level, day and affordability and swaps to it once the old one has hidden. Taps go to the shop,
 * either for gems or through a wrapper object for a video. The current type is shared by CheckCost
 * and ShowRewarded, and two single subscriptions hold the pending swap and the end of a
 * whole-button animation.
 */
#include "meta/hub/HubUpgradeButton.h"

#include <memory>

#include "economy/costs/CostValues.h"
#include "economy/shop/ShopManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "meta/hub/HubContent.h"
#include "meta/hub/HubScreen.h"
#include "restaurant/recipes/RecipeManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

constexpr const char* kScreenName = "hub_screen";

/// Stands for a hub object in a purchase. A video's result can come after the hub has gone: the object is then left
/// alone instead of being reached through a dangling pointer.
class HubContentPurchase final : public IShopItem, public IUpgradableShopItem {
public:
    explicit HubContentPurchase(HubContent& content) : _content(&content) {}
    // Once the object has gone the purchase reports itself as open, and Open does nothing.
    bool IsOpen() const override { return !_content || _content->IsOpen(); }
    void Open(OpenItemMethodType method, Ref<Node> transform) override {
        if (_content) _content->Open(method, std::move(transform));
    }
    int CurrentLevel() const override { return _content ? _content->CurrentLevel() : 0; }

private:
    Ref<HubContent> _content;
};

}  // namespace

// A missing profile counts as level 0, so the result is then the day of the first recipe data.
int HubUpgradeButton::CurrentDay() {
    StatisticsManager* profile = StatisticsManager::Instance();
    const int level = profile ? profile->CurrentLevelNumber().Value() : 0;
    return RecipeManager::Instance().CalculateRecipeData(level).day;
}

// The order of the tests decides. With an open day of 5 on day 4 the result is Lock even if the
// player could pay, and an affordable object at level 0 gives Build, at level 1 Gems. Rewarded is
// not a result here; ShowRewarded sets it.
HubUpgradeButton::ButtonType HubUpgradeButton::TypeFor(const HubContent& content, int day) {
    if (content.CurrentLevel() >= content.MaxLevel()) return ButtonType::None;
    if (day < content.OpenLevel()) return ButtonType::Lock;
    if (!content.CanBuy()) return ButtonType::NoMoney;
    if (content.CurrentLevel() <= 0) return ButtonType::Build;
    return ButtonType::Gems;
}

HubUpgradeButton::TypedButton* HubUpgradeButton::Find(ButtonType type) {
    for (TypedButton& typed : typedButtons) {
        if (typed.buttonType == type) return &typed;
    }
    return nullptr;
}

void HubUpgradeButton::OnCreate() {
    for (const TypedButton& typed : typedButtons) {
        UIAnimatedButtonWrapper* wrapper = typed.animatedButtonWrapper.Get();
        if (!wrapper) continue;
        // The variants start hidden at once, which matches the initial type None.
        wrapper->Hide(true);
        // Copied by value because the handler outlives this loop.
        const ButtonType type = typed.buttonType;
        _taps.Add(wrapper->OnClick().Add(this, [this, type] { OnTypedButtonClick(type); }));
    }
}

void HubUpgradeButton::OnDestroy() {
    onRewardedShown.RemoveAll();
    _taps.Clear();
    _pendingSwap.Dispose();
    _showEnd.Dispose();
}

void HubUpgradeButton::OnTypedButtonClick(ButtonType type) {
    BraskKitManager::TrackClick(EnumName(type), kScreenName);
    HubContent* content = _cachedHubContent.Get();
    if (!content) return;
    ShopManager& shop = ShopManager::Instance();
    // Lock and NoMoney match neither branch, so tapping them is tracked but buys nothing.
    if (type == ButtonType::Build || type == ButtonType::Gems) {
        // The gems change that the purchase makes runs the screen's re-check.
        if (shop.CanPurchase(content->GetCostValue(), *content)) shop.Buy(*content, content->GetCostValue(), {});
    } else if (type == ButtonType::Rewarded) {
        HubScreen* screen = _cachedHubScreen.Get();
        if (!screen) return;
        // The handler holds the shared pointer, so the purchase object lives until the video's
        // result arrives, even if this button is destroyed first.
        auto purchase = std::make_shared<HubContentPurchase>(*content);
        const Ref<HubUpgradeButton> self = this;
        shop.Buy(*purchase, screen->RewardedVideoCostValue(), [purchase, self](const PurchaseResult& result) {
            if (self && result.purchaseResultState == PurchaseResult::PurchaseResultState::OK)
                self->onRewardedShown.Raise();
        });
    }
}

// Has to run before CheckCost, which returns without an object, and before a video tap, which
// needs the screen for its price.
void HubUpgradeButton::Initialize(HubContent& content, HubScreen& screen) {
    _cachedHubContent = &content;
    _cachedHubScreen = &screen;
    if (dayOpenLabel) dayOpenLabel->SetText(std::to_string(content.OpenLevel()));
    // Each object's variants get names of their own, so that a finger (or a test) can tell them apart.
    for (const TypedButton& typed : typedButtons) {
        if (UIAnimatedButtonWrapper* wrapper = typed.animatedButtonWrapper.Get(); wrapper && wrapper->GetButton())
            wrapper->GetButton()->GetNode().SetName(std::string(EnumName(typed.buttonType)) + "." + content.ItemKey());
    }
}

void HubUpgradeButton::Show(bool immediately, Callback callback) {
    // Show and Hide share this subscription, so starting one drops the waiting callback of the
    // other; that callback is then not called.
    _showEnd.Dispose();
    if (hideAnimation) hideAnimation->SetBeginState();
    if (!showAnimation) {
        Call(callback);
        return;
    }
    // Without an animation, or when immediate, the callback runs before Show returns.
    if (immediately) {
        showAnimation->SetEndState();
        Call(callback);
        return;
    }
    MTweenAnimation& show = *showAnimation;
    _showEnd = show.OnSetEndState().Add(this, [this, callback] {
        _showEnd.Dispose();
        Call(callback);
    });
    show.PlayForward();
}

void HubUpgradeButton::Hide(bool immediately, Callback callback) {
    _showEnd.Dispose();
    // Otherwise a variant swap still waiting could show its button after the whole button has been
    // told to hide.
    _pendingSwap.Dispose();
    if (immediately || !hideAnimation) {
        if (showAnimation) showAnimation->SetBeginState();
        if (hideAnimation) hideAnimation->SetEndState();
        Call(callback);
        return;
    }
    MTweenAnimation& hide = *hideAnimation;
    _showEnd = hide.OnSetEndState().Add(this, [this, callback] {
        _showEnd.Dispose();
        Call(callback);
    });
    hide.PlayForward();
}

void HubUpgradeButton::RefreshCostLabels() {
    HubContent* content = _cachedHubContent.Get();
    // Only a gems price has a number to print; for another cost type the labels keep their text.
    const auto* cost = content ? dynamic_cast<const GemsUpgradableCostValue*>(content->GetCostValue()) : nullptr;
    if (!cost) return;
    const std::string price = std::to_string(cost->GetCost(content->CurrentLevel()));
    for (const Ref<Text>& label : gemsCostsLabel) {
        if (label) label->SetText(price);
    }
}

// Safe to repeat after each balance change: an unchanged type returns early, after the price has
// been refreshed. At the last level the whole button hides instead of swapping variants.
void HubUpgradeButton::CheckCost(bool animated) {
    HubContent* content = _cachedHubContent.Get();
    if (!content) return;
    const int day = CurrentDay();
    if (content->CurrentLevel() >= content->MaxLevel()) {
        Hide(!animated);
        return;
    }
    // The price follows the level even when the variant stays, so the label never shows the price just paid.
    RefreshCostLabels();
    const ButtonType type = TypeFor(*content, day);
    if (type == _urrentButtonType) return;
    // Looked up before the type is overwritten, since this is the variant that has to hide. It is
    // null for None, and the new variant then shows straight away.
    TypedButton* previous = Find(_urrentButtonType);
    _urrentButtonType = type;
    _pendingSwap.Dispose();
    UIAnimatedButtonWrapper* wrapper = previous ? previous->animatedButtonWrapper.Get() : nullptr;
    MTweenAnimation* tween = wrapper ? wrapper->ShowAnimation() : nullptr;
    if (!tween) {
        if (wrapper) wrapper->Hide(true);
        ShowVariant(day);
        return;
    }
    // The new variant waits until the old one's show animation is back at its begin state, so the
    // two do not overlap. Subscribing comes before Hide, so that an end reached at once is not
    // missed.
    _pendingSwap = tween->OnSetBeginState().Add(this, [this, day] {
        _pendingSwap.Dispose();
        ShowVariant(day);
    });
    wrapper->Hide(false);
}

// Chooses the type again, because gems or level may have changed while the old variant was hiding;
// the day is the one CheckCost read.
void HubUpgradeButton::ShowVariant(int day) {
    HubContent* content = _cachedHubContent.Get();
    if (!content) return;
    RefreshCostLabels();
    const ButtonType type = TypeFor(*content, day);
    if (TypedButton* typed = Find(type); typed && typed->animatedButtonWrapper)
        typed->animatedButtonWrapper->Show(false);
}

void HubUpgradeButton::ShowRewarded() {
    // A swap still waiting would otherwise put its variant on top of the offer.
    _pendingSwap.Dispose();
    for (const TypedButton& typed : typedButtons) {
        if (typed.animatedButtonWrapper) typed.animatedButtonWrapper->Hide(false);
    }
    if (TypedButton* rewarded = Find(ButtonType::Rewarded); rewarded && rewarded->animatedButtonWrapper)
        rewarded->animatedButtonWrapper->Show(false);
    // Recorded so that the next CheckCost below the last level sees a different type and replaces
    // the offer with a regular variant.
    _urrentButtonType = ButtonType::Rewarded;
}

}  // namespace julienne
