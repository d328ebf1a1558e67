/*
 * Ties one item and one price to a button that shows an open or a closed look and buys on a click.
 * Listeners set up at creation run CheckState whenever some content is opened or this price's
 * affordability changes, and CheckState turns the shop manager's answer into a look through
 * SetState.
 */
#include "meta/shop/ShopItemButton.h"

#include "economy/costs/CostValue.h"
#include "economy/items/ContentItemBase.h"
#include "economy/items/ShopItemBase.h"
#include "economy/shop/ShopManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"
#include "foundation/settings/GameSettings.h"

namespace julienne {

void ShopItemButton::OnCreate() {
    UIAnimatedButtonWrapper::OnCreate();
    if (Text* text = label.Get()) {
        std::string shown = labelTextFormat;
        // Only the first placeholder is replaced: "+{0}" with a reward of 50 becomes "+50". A
        // format without one is shown as it is.
        if (const size_t at = shown.find("{0}"); at != std::string::npos)
            shown.replace(at, 3, std::to_string(GameSettings::Instance().collectXReward));
        text->SetText(shown);
    }
    if (Button* area = button.Get()) _listeners.Add(area->onClick.Add(this, &ShopItemButton::Button_OnClick));
    _listeners.Add(ContentItemBase::OnOpened().Add(this, [this](ContentItemBase&) { CheckState(); }));
    _listeners.Add(CostValue::OnPurchaseAbilityChange().Add(this, [this](CostValue& cost, bool) {
        // The event is raised for other prices too, so they are filtered out by address.
        if (&cost == costValue.get()) CheckState();
    }));
    CheckState();
}

void ShopItemButton::OnDestroy() {
    _listeners.Clear();
    UIAnimatedButtonWrapper::OnDestroy();
}

void ShopItemButton::CheckState() {
    // A missing item or price counts as not purchasable and gives the closed look.
    const bool open =
        coinsShopItem && costValue && ShopManager::Instance().CanPurchase(costValue.get(), *coinsShopItem);
    SetState(open ? ButtonState::Open : ButtonState::Close);
}

void ShopItemButton::SetState(ButtonState state) {
    // Everything goes off before one goes on, so a node shared by both states still ends up
    // active.
    for (const ButtonStateObject& entry : buttonStates) {
        if (entry.stateObject) entry.stateObject->SetActive(false);
    }
    for (const ButtonStateObject& entry : buttonStates) {
        if (entry.state != state) continue;
        if (entry.stateObject) entry.stateObject->SetActive(true);
        return;
    }
}

void ShopItemButton::Button_OnClick() {
    if (!coinsShopItem || !costValue) return;
    // The result is not used here; refreshing the look is left to the listeners made in OnCreate.
    ShopManager::Instance().Buy(*coinsShopItem, costValue.get(), [](const PurchaseResult&) {});
}

}  // namespace julienne
