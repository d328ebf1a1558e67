#include "economy/shop/ShopEquippedItems.h"

#include "foundation/prefs/JsonSerializePrefsProperty.h"

namespace julienne {

ShopEquippedItems ShopEquippedItems::LoadData() {
    return JsonPrefsCodec<ShopEquippedItems>::Read(SHOP_EQUIPPED_ITEMS_KEY, ShopEquippedItems{});
}

bool ShopEquippedItems::TryGetEquippedItem(ItemType itemType, std::string& itemKey) const {
    itemKey.clear();
    for (const EquippedShopItem& item : equippedShopItems) {
        if (item.itemType == itemType) {
            itemKey = item.itemKey;
            break;
        }
    }
    return true;
}

}  // namespace julienne
