#pragma once

#include <string>
#include <vector>

#include "economy/shop/ItemType.h"
#include "engine/reactive/Event.h"
#include "engine/serialization/Archive.h"

namespace julienne {

/// The item the player has equipped for each item type, kept as JSON under `SHOP_EQUIPPED_ITEMS_KEY`.
class ShopEquippedItems {
public:
    static constexpr const char* SHOP_EQUIPPED_ITEMS_KEY = "shop_equipped_items_key";

    struct EquippedShopItem {
        ItemType itemType = ItemType::Knife;
        /// The content key of the equipped item.
        std::string itemKey;

        void Fields(Archive& archive) { archive("itemType", itemType)("itemKey", itemKey); }
    };

    /// (itemType, itemKey), raised after every `EquipItem`, once the record is saved.
    static Event<ItemType, const std::string&>& OnItemEquipped();

    /// The stored record, or an empty one. Damaged text is reported and gives an empty record.
    static ShopEquippedItems LoadData();
    /// Stores the record (unflushed).
    static void SaveData(const ShopEquippedItems& shopEquippedItems);

    /// Makes `itemKey` the equipped item of `itemType`, saves, and tells; equipping the same key again tells again.
    void EquipItem(ItemType itemType, const std::string& itemKey);

    /// The key of the item equipped for `itemType`, empty when none is. Always true.
    bool TryGetEquippedItem(ItemType itemType, std::string& itemKey) const;
    const std::vector<EquippedShopItem>& EquippedShopItems() const { return equippedShopItems; }

    std::vector<EquippedShopItem> equippedShopItems;

    void Fields(Archive& archive) { archive("equippedShopItems", equippedShopItems); }
};

}  // namespace julienne
