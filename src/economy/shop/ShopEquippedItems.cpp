/*
 * Keeps one equipped key per item type, writes the whole record on each change and then raises a
 * shared event. LoadData returns a separate copy, and EquipItem saves the copy it is called on,
 * entries of other types included.
 */
#include "economy/shop/ShopEquippedItems.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "foundation/prefs/JsonSerializePrefsProperty.h"

namespace julienne {

namespace {

// A type of its own, so that the lookup by type in Service finds this event and not another with
// the same arguments.
struct EquippedEvent {
    Event<ItemType, const std::string&> event;
};

}  // namespace

Event<ItemType, const std::string&>& ShopEquippedItems::OnItemEquipped() { return Service<EquippedEvent>().event; }

void ShopEquippedItems::SaveData(const ShopEquippedItems& shopEquippedItems) {
    JsonPrefsCodec<ShopEquippedItems>::Write(SHOP_EQUIPPED_ITEMS_KEY, shopEquippedItems);
}

void ShopEquippedItems::EquipItem(ItemType itemType, const std::string& itemKey) {
    const auto entry = std::find_if(equippedShopItems.begin(), equippedShopItems.end(),
                                    [&](const EquippedShopItem& item) { return item.itemType == itemType; });
    if (entry != equippedShopItems.end()) {
        entry->itemKey = itemKey;
    } else {
        equippedShopItems.push_back({itemType, itemKey});
    }
    SaveData(*this);
    OnItemEquipped().Raise(itemType, itemKey);
}

ShopEquippedItems ShopEquippedItems::LoadData() {
    return JsonPrefsCodec<ShopEquippedItems>::Read(SHOP_EQUIPPED_ITEMS_KEY, ShopEquippedItems{});
}

bool ShopEquippedItems::TryGetEquippedItem(ItemType itemType, std::string& itemKey) const {
    // Cleared first so that a caller's old text can't pass for a key; test the key for emptiness,
    // not the result.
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
