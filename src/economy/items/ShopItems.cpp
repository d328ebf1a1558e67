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

}  // namespace julienne
