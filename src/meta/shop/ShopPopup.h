#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "economy/shop/ItemType.h"
#include "economy/shop/ShopInfo.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Template.h"
#include "ui/popups/Popup.h"

namespace julienne {

class ShopScreenCell;
class ShopScreenTab;
class ShopScreenTabButton;
class UIAnimatedButtonWrapper;
class UIShopPreview;

/// The shop: a tab and a tab button for each item type of the shop's layout, one tab shown at a time over a turning
/// picture of the type's equipped item. A tapped open item is equipped; closing builds the level again, so that its
/// stages take the equipped items.
class ShopPopup final : public Popup {
public:
    Ref<UIShopPreview> shopPreview;
    Ref<UIAnimatedButtonWrapper> backButton;
    Template tabTemplate;
    Ref<Node> tabParent;
    Template tabButtonTemplate;
    Ref<Node> tabButtonParent;

    /// What closing does to the level: by default the restaurant builds the current level again. Tests replace it.
    static std::function<void()>& RebuildLevel();

    void ShowTab(ItemType type);
    void ShowCurrentTabPage(ShopScreenTab& tab);
    void CreateTabButtons(const std::vector<ItemType>& types);
    void CreateTabButton(ItemType type);
    void CreateTabs(const std::vector<ShopInfo::ShopItemsTypesGroupInfo>& entries);
    void CreateTab(const ShopInfo::ShopItemsTypesGroupInfo& entry);

    const std::vector<Ref<ShopScreenTabButton>>& TabButtons() const { return _tabButtons; }
    const std::vector<Ref<ShopScreenTab>>& Tabs() const { return _tabs; }
    std::optional<ItemType> CurrentItemType() const { return _currentItemType; }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowStart() override;
    void ShowFinish() override;

private:
    void ShopScreenTabButton_OnClick(ItemType type);
    void ShopScreenCell_OnSelected(ShopScreenCell& cell);
    void ShopScreenPage_OnItemPurchased();
    void BackButton_OnClick();
    void SetBackClickable(bool clickable);

    std::vector<Ref<ShopScreenTabButton>> _tabButtons;
    std::vector<Ref<ShopScreenTab>> _tabs;
    std::optional<ItemType> _currentItemType;
    bool _isClosing = false;
    Subscriptions _listeners;
    Subscription _firstPage;
};

}  // namespace julienne
