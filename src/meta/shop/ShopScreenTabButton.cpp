/*
 * Labels one shop tab's button, passes its clicks on with the item type, and drives its selected
 * look and badge. Initialize sets the type that clicks and the badge check use, so it comes before
 * both.
 */
#include "meta/shop/ShopScreenTabButton.h"

#include "economy/shop/ShopManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

namespace {
// One event serves all tab buttons; a listener subscribes once and tells them apart by the type
// raised.
struct TabButtonEvents {
    Event<julienne::ItemType> click;
};
}  // namespace

Event<julienne::ItemType>& ShopScreenTabButton::OnClick() { return Service<TabButtonEvents>().click; }

void ShopScreenTabButton::OnCreate() {
    if (Button* area = button.Get()) _click = area->onClick.Add(this, &ShopScreenTabButton::Button_OnClick);
}

void ShopScreenTabButton::OnDestroy() { _click.Dispose(); }

void ShopScreenTabButton::Button_OnClick() {
    GameFeedbacks::Instance().PlayButtonFeedback(buttonType);
    OnClick().Raise(_itemType);
}

void ShopScreenTabButton::Initialize(julienne::ItemType type) {
    _itemType = type;
    // Named by its type, so that a test or a player script can tell the tab buttons apart.
    if (Button* area = button.Get()) area->GetNode().SetName("Tab" + EnumName(type));
    // The first entry for the type gives the label. Without one the error is logged, but type and
    // node name are already set.
    for (const ButtonInfo& info : buttonInfos) {
        if (info.itemType != type) continue;
        if (Text* text = label.Get()) text->SetText(info.labelText);
        return;
    }
    Log::Error("No ButtonInfo with type \"{}\"", EnumName(type));
}

void ShopScreenTabButton::SetActive(bool active) {
    if (Node* root = activeRoot.Get()) root->SetActive(active);
    if (Node* root = inactiveRoot.Get()) root->SetActive(!active);
}

// Nothing here watches for changes, so the caller repeats this when purchases become possible or
// stop being so.
void ShopScreenTabButton::CheckBadgeAvailability() {
    MTweenAnimation* badge = badgeShowAnimation.Get();
    if (!badge) return;
    if (ShopManager::Instance().CanPurchaseAnyItem(_itemType)) {
        badge->PlayForward();
    } else {
        badge->PlayBackward();
    }
}

}  // namespace julienne
