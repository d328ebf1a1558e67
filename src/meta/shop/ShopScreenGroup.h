#pragma once

#include <vector>

#include "economy/shop/ShopInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace julienne {

class ShopScreenPage;
class ShopScreenTab;

/// One cost group of a shop tab, cut into pages of at most a page's capacity.
class ShopScreenGroup final : public Component {
public:
    Template pageTemplate;
    /// Where the pages go: the content of the tab's page view. Given at initialisation.
    Ref<Node> pageParent;

    /// Replaces the pages with new ones for `info`'s items.
    void Initialize(const ShopInfo::ShopItemsGroupInfo& info, Node* parent, ShopScreenTab* tab);
    void SetIsInteractable(bool interactable);

    const ShopInfo::ShopItemsGroupInfo& Info() const { return _info; }
    const std::vector<Ref<ShopScreenPage>>& Pages() const { return _pages; }

private:
    void DestroyPages();
    void CreatePages(std::vector<std::shared_ptr<ShopItemBase>> items, ShopScreenTab* tab);

    ShopInfo::ShopItemsGroupInfo _info;
    std::vector<Ref<ShopScreenPage>> _pages;
};

}  // namespace julienne
