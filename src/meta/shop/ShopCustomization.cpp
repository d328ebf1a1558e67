/*
 * Builds the list of items that a new level is dressed with, and offers that function to the level
 * services as their customization source.
 */
#include "meta/shop/ShopCustomization.h"

#include <string>

#include "economy/items/ShopItemBase.h"
#include "economy/shop/ShopEquippedItems.h"
#include "economy/shop/ShopManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "level/LevelServices.h"

namespace julienne {

std::vector<std::shared_ptr<ShopItemBase>> CollectEquippedItems() {
    std::vector<std::shared_ptr<ShopItemBase>> items;
    StatisticsManager* profile = StatisticsManager::Instance();
    for (ItemType type : kAllItemTypes) {
        std::string key;
        if (profile) profile->CurrentShopEquippedItems().TryGetEquippedItem(type, key);
        std::shared_ptr<ShopItemBase> item;
        // A type with no item found is left out, so a position in the list does not tell the type.
        if (ShopManager::Instance().TryGetCurrentOrDefaultShopItem(key, type, item) && item) items.push_back(item);
    }
    return items;
}

void InstallShopCustomization() {
    LevelServices& services = LevelServices::Current();
    // An already set function wins, so calling this again changes nothing.
    if (!services.collectCustomization) services.collectCustomization = CollectEquippedItems;
}

}  // namespace julienne
