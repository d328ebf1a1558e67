/*
 * Keeps the shop button hidden until the player reaches the required level, and gives it a badge
 * while something in the shop can be bought. The check runs at creation and again whenever a
 * content item is opened. A tap opens the shop popup unless cooking has started.
 */
#include "meta/shop/ShopButtonPanel.h"

#include "economy/items/ContentItemBase.h"
#include "economy/shop/ShopManager.h"
#include "engine/canvas/Button.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "restaurant/loop/GameManager.h"
#include "restaurant/loop/Restaurant.h"
#include "ui/screens/GUIManager.h"

namespace julienne {

void ShopButtonPanel::OnCreate() {
    CheckAvailability();
    if (Button* button = shopButton.Get())
        _listeners.Add(button->onClick.Add(this, &ShopButtonPanel::ShopButton_OnClick));
    _listeners.Add(ContentItemBase::OnOpened().Add(this, [this](ContentItemBase&) { CheckAvailability(); }));
}

void ShopButtonPanel::OnDestroy() { _listeners.Clear(); }

void ShopButtonPanel::CheckAvailability() {
    StatisticsManager* profile = StatisticsManager::Instance();
    // Without a profile the level counts as 0, which hides the button for any positive
    // requirement.
    const int level = profile ? profile->CurrentLevelNumber().Value() : 0;
    MTweenAnimation* badge = badgeShowAnimation.Get();
    // Reaching the required level is enough: with 5 required, level 4 hides the button and level 5
    // shows it.
    if (level < requiredLevelsCount) {
        Hide(false, false);
        if (badge) badge->PlayBackward();
        return;
    }
    Show(false, false, {});
    if (!badge) return;
    if (ShopManager::Instance().CanPurchaseAnyShopItem()) {
        badge->PlayForward();
    } else {
        badge->SetBeginState();
    }
}

void ShopButtonPanel::ShopButton_OnClick() {
    // The order's tap hides this button with a timeline that can still be hit: the shop is not opened over cooking.
    GameManager* game = GameManager::InstanceIfExist();
    // With no game or no current restaurant, the shop opens.
    if (const Restaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
        restaurant && restaurant->IsCookingStarted())
        return;
    GameFeedbacks::Instance().PlayButtonFeedback(shopButtonType);
    GUIManager::ShowPopup(PopupType::Shop);
}

}  // namespace julienne
