/*
 * Archives the hand of a knife and the five pieces of a tableware pack after the base fields, and
 * finds the knife in a mixed item list.
 */
#include "economy/items/ShopItems.h"

namespace julienne {

void KnifeShopItem::Fields(Archive& archive) {
    PlainShopItem::Fields(archive);
    archive("handTemplate", handTemplate);
}

void TablewarePackShopItem::Fields(Archive& archive) {
    ShopItemBase::Fields(archive);
    archive("plateShopItem", plateShopItem)("piePlateShopItem", piePlateShopItem)(
        "wafflePlateShopItem", wafflePlateShopItem)("bowlShopItem", bowlShopItem)("trayShopItem", trayShopItem);
}

const KnifeShopItem* FindKnife(const std::vector<std::shared_ptr<ShopItemBase>>& items) {
    for (const auto& item : items) {
        // Null entries cast to null and are passed over. The pointer is borrowed from the list's
        // shared owners.
        if (const auto* knife = dynamic_cast<const KnifeShopItem*>(item.get())) return knife;
    }
    return nullptr;
}

}  // namespace julienne
