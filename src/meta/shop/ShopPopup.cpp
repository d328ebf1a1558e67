/*
 * Runs the shop's window. Opening reads the shop's layout, makes a button and a tab for each
 * entry, and shows the first entry's type. Taps arrive as events: a tab button leads to ShowTab, a
 * selected cell to the player's equipped items. _currentItemType holds the shown type and stops it
 * from being shown twice in a row. Closing rebuilds the level, then hides the popup, with
 * _isClosing keeping a second tap from repeating it.
 */
#include "meta/shop/ShopPopup.h"

#include "economy/items/ShopItemBase.h"
#include "economy/shop/ShopEquippedItems.h"
#include "economy/shop/ShopManager.h"
#include "engine/canvas/Button.h"
#include "engine/core/Service.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "meta/shop/ShopScreenCell.h"
#include "meta/shop/ShopScreenGroup.h"
#include "meta/shop/ShopScreenPage.h"
#include "meta/shop/ShopScreenTab.h"
#include "meta/shop/ShopScreenTabButton.h"
#include "meta/shop/UIShopPreview.h"
#include "restaurant/loop/GameManager.h"
#include "restaurant/loop/Restaurant.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

namespace {

// Held by a Service, so that a function assigned through RebuildLevel() is the one the back button
// calls. Without a game or a restaurant the default does nothing.
struct LevelRebuild {
    std::function<void()> rebuild = [] {
        GameManager* game = GameManager::InstanceIfExist();
        if (Restaurant* restaurant = game ? game->CurrentRestaurant() : nullptr) restaurant->CreateLevel();
    };
};

const std::string kScreen = "shop";

}  // namespace

std::function<void()>& ShopPopup::RebuildLevel() { return Service<LevelRebuild>().rebuild; }

void ShopPopup::OnCreate() {
    Popup::OnCreate();
    if (UIAnimatedButtonWrapper* back = backButton.Get())
        _listeners.Add(back->OnClick().Add(this, &ShopPopup::BackButton_OnClick));
    // These three events are shared by all cells, tab buttons and pages, so one listener each
    // covers those made later in ShowStart. OnDestroy has to drop them.
    _listeners.Add(ShopScreenCell::OnSelected().Add(this, &ShopPopup::ShopScreenCell_OnSelected));
    _listeners.Add(ShopScreenTabButton::OnClick().Add(this, &ShopPopup::ShopScreenTabButton_OnClick));
    _listeners.Add(ShopScreenPage::OnItemPurchased().Add(this, &ShopPopup::ShopScreenPage_OnItemPurchased));
}

void ShopPopup::OnDestroy() {
    _listeners.Clear();
    _firstPage.Dispose();
    Popup::OnDestroy();
}

void ShopPopup::SetBackClickable(bool clickable) {
    if (UIAnimatedButtonWrapper* back = backButton.Get(); back && back->GetButton())
        back->GetButton()->SetInteractable(clickable);
}

// The buttons and tabs must exist before ShowTab, which only switches what is already in the
// lists. The back button stays off from here until ShowFinish.
void ShopPopup::ShowStart() {
    Popup::ShowStart();
    BraskKitManager::TrackScreen(kScreen);
    const std::vector<ShopInfo::ShopItemsTypesGroupInfo>& entries = ShopManager::Instance().GetShopInfo().data;
    std::vector<ItemType> types;
    for (const ShopInfo::ShopItemsTypesGroupInfo& entry : entries) types.push_back(entry.type);
    CreateTabButtons(types);
    CreateTabs(entries);
    if (!_tabs.empty()) {
        // ShowTab below picks the page at once, and this picks it again on the next frame. Both
        // references are tested there because the popup or the tab may be gone by then.
        const Ref<ShopPopup> self = this;
        const Ref<ShopScreenTab> first = _tabs.front();
        _firstPage = Timer::NextFrame(this, [self, first] {
            if (self && first) self->ShowCurrentTabPage(*first);
        });
    }
    // An empty layout has no tab to show; the popup still opens and closes.
    if (!entries.empty()) ShowTab(entries.front().type);
    SetBackClickable(false);
}

void ShopPopup::ShowFinish() {
    Popup::ShowFinish();
    // Once closing has begun the button must stay off, even if the showing finishes afterwards.
    if (!_isClosing) SetBackClickable(true);
}

void ShopPopup::CreateTabButtons(const std::vector<ItemType>& types) {
    for (ItemType type : types) CreateTabButton(type);
}

void ShopPopup::CreateTabButton(ItemType type) {
    // Without a bound parent the buttons go directly under the popup's own node.
    Node* parent = tabButtonParent ? tabButtonParent.Get() : &GetNode();
    auto* button = Instantiate<ShopScreenTabButton>(tabButtonTemplate, parent);
    if (!button) {
        Log::Error("The shop's tab button template holds no tab button");
        return;
    }
    button->Initialize(type);
    button->CheckBadgeAvailability();
    _tabButtons.emplace_back(button);
}

void ShopPopup::CreateTabs(const std::vector<ShopInfo::ShopItemsTypesGroupInfo>& entries) {
    for (const ShopInfo::ShopItemsTypesGroupInfo& entry : entries) CreateTab(entry);
}

void ShopPopup::CreateTab(const ShopInfo::ShopItemsTypesGroupInfo& entry) {
    Node* parent = tabParent ? tabParent.Get() : &GetNode();
    auto* tab = Instantiate<ShopScreenTab>(tabTemplate, parent);
    if (!tab) {
        Log::Error("The shop's tab template holds no tab");
        return;
    }
    tab->Initialize(entry);
    _tabs.emplace_back(tab);
}

void ShopPopup::ShowTab(ItemType type) {
    // The optional is empty until the first call, so the first type gets through. A later tap on
    // the shown tab's button does nothing and is not tracked.
    if (_currentItemType == type) return;
    _currentItemType = type;
    if (UIShopPreview* preview = shopPreview.Get()) preview->ShowPreview(type);
    for (const Ref<ShopScreenTab>& tab : _tabs) {
        if (!tab) continue;
        if (tab->ItemType() == type) {
            tab->Show();
        } else {
            tab->Hide();
        }
    }
    for (const Ref<ShopScreenTabButton>& button : _tabButtons) {
        if (button) button->SetActive(button->ItemType() == type);
    }
    for (const Ref<ShopScreenTab>& tab : _tabs) {
        if (tab && tab->ItemType() == type) {
            ShowCurrentTabPage(*tab);
            break;
        }
    }
    const std::string name = "shop_tab_" + EnumName(type);
    BraskKitManager::TrackClick(name, kScreen);
    BraskKitManager::TrackScreen(name);
}

// Hands the tab the type's equipped item, or its default, to choose the page by. If neither is
// found the tab's page is left as it is.
void ShopPopup::ShowCurrentTabPage(ShopScreenTab& tab) {
    if (UIShopPreview* preview = shopPreview.Get()) preview->ShowPreview(tab.ItemType());
    std::string key;
    if (StatisticsManager* profile = StatisticsManager::Instance())
        profile->CurrentShopEquippedItems().TryGetEquippedItem(tab.ItemType(), key);
    std::shared_ptr<ShopItemBase> item;
    if (ShopManager::Instance().TryGetCurrentOrDefaultShopItem(key, tab.ItemType(), item) && item) tab.ShowPage(*item);
}

void ShopPopup::ShopScreenTabButton_OnClick(ItemType type) { ShowTab(type); }

// Equips what was selected by a tap or a purchase, since both go through ShopScreenCell::Select.
// The other cells of the tab, across all its groups and pages, lose their highlight first.
// Unselect raises no event, so this does not trigger itself.
void ShopPopup::ShopScreenCell_OnSelected(ShopScreenCell& cell) {
    const std::shared_ptr<ShopItemBase> item = cell.ShopItem();
    // A closed item must not become equipped, whoever selected its cell.
    if (!item || !item->IsOpen()) return;
    if (ShopScreenTab* tab = cell.Tab()) {
        for (const Ref<ShopScreenGroup>& group : tab->Groups()) {
            if (!group) continue;
            for (const Ref<ShopScreenPage>& page : group->Pages()) {
                if (!page) continue;
                for (const Ref<ShopScreenCell>& other : page->Cells()) {
                    if (other && other.Get() != &cell) other->Unselect(true);
                }
            }
        }
    }
    if (StatisticsManager* profile = StatisticsManager::Instance())
        profile->CurrentShopEquippedItems().EquipItem(item->CurrentItemType(), item->ContentKey());
}

// Every button is checked again, not just the shown tab's, because one purchase can change what
// the other types can offer.
void ShopPopup::ShopScreenPage_OnItemPurchased() {
    for (const Ref<ShopScreenTabButton>& button : _tabButtons) {
        if (button) button->CheckBadgeAvailability();
    }
}

// The flag is set first, so a second tap cannot rebuild the level twice. An empty RebuildLevel()
// skips the rebuild. Without a popup manager the popup hides itself.
void ShopPopup::BackButton_OnClick() {
    if (_isClosing) return;
    _isClosing = true;
    SetBackClickable(false);
    if (const std::function<void()>& rebuild = RebuildLevel()) rebuild();
    if (GUIManager* gui = GUIManager::InstanceIfExist(); gui && gui->GetPopupManager()) {
        gui->GetPopupManager()->HidePopup(type);
    } else {
        Hide({});
    }
    BraskKitManager::TrackClick("close", kScreen);
}

}  // namespace julienne
