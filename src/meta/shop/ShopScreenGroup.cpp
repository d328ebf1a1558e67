/*
 * Cuts a cost group's items into pages in their given order. Initialize stores the group and the
 * parent, removes the old pages and makes new ones, and each page receives its share of items as
 * cells plus the whole group's info.
 */
#include "meta/shop/ShopScreenGroup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "meta/shop/ShopScreenPage.h"

namespace julienne {

void ShopScreenGroup::Initialize(const ShopInfo::ShopItemsGroupInfo& info, Node* parent, ShopScreenTab* tab) {
    pageParent = parent;
    _info = info;
    // Old pages go first, because CreatePages only appends to the list.
    DestroyPages();
    CreatePages(_info.shopItems, tab);
}

void ShopScreenGroup::SetIsInteractable(bool interactable) {
    for (const Ref<ShopScreenPage>& page : _pages) {
        if (page) page->SetIsInteractable(interactable);
    }
}

void ShopScreenGroup::DestroyPages() {
    for (const Ref<ShopScreenPage>& page : _pages) {
        if (page) page->GetNode().Destroy();
    }
    _pages.clear();
}

// Takes the list by value because it uses it up from the front: 20 items with a capacity of 9 give
// pages of 9, 9 and 2. An empty list makes no page.
void ShopScreenGroup::CreatePages(std::vector<std::shared_ptr<ShopItemBase>> items, ShopScreenTab* tab) {
    Node* parent = pageParent ? pageParent.Get() : &GetNode();
    while (!items.empty()) {
        auto* page = Instantiate<ShopScreenPage>(pageTemplate, parent);
        if (!page) {
            Log::Error("The shop's page template holds no page");
            return;
        }
        // A page that takes nothing would be made again and again.
        int capacity = page->MaxCellsCount();
        if (capacity < 1) {
            Log::Error("A shop page holds at least one cell, not {}", capacity);
            capacity = 1;
        }
        const auto taken = static_cast<std::ptrdiff_t>(std::min<size_t>(static_cast<size_t>(capacity), items.size()));
        const std::vector<std::shared_ptr<ShopItemBase>> cells(items.begin(), items.begin() + taken);
        items.erase(items.begin(), items.begin() + taken);
        page->DestroyCells();
        page->CreateCells(cells, tab);
        // The page gets the entire group, not just its share, because a growing price counts the
        // opened items of all the group's pages.
        page->SetGroupInfo(_info);
        _pages.emplace_back(page);
    }
}

}  // namespace julienne
