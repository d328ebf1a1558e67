/*
 * Translates the shop layout between its live form, which points at shared cost and item objects,
 * and its remote form, which names them by key. Tabs, groups and their order carry over both ways.
 * Resolving keys needs the full cost and item lists, so these must be loaded and have their keys
 * before a record is converted.
 */
#include "economy/shop/ShopInfo.h"

#include <algorithm>

#include "economy/costs/CostValue.h"
#include "economy/items/ShopItemBase.h"

namespace julienne {

void ShopInfo::ShopItemsGroupInfo::Fields(Archive& archive) {
    archive("groupKey", groupKey)("buttonsGroupType", buttonsGroupType)("costsValues", costsValues)("shopItems",
                                                                                                    shopItems);
}

ShopInfosSerializable ShopInfo::Convert() const {
    ShopInfosSerializable record;
    // Makes the list present even when there are no tabs, so the record differs from one that left
    // it out.
    record.data.emplace();
    for (const ShopItemsTypesGroupInfo& tab : data) {
        ShopInfosSerializable::ShopItemsTypesGroupInfo& out = record.data->emplace_back();
        out.type = tab.type;
        for (const ShopItemsGroupInfo& group : tab.costsGroups) {
            ShopInfosSerializable::ShopItemsGroupInfo& outGroup = out.costsGroups.emplace_back();
            outGroup.groupKey = group.groupKey;
            outGroup.buttonsGroupType = group.buttonsGroupType;
            // A null reference still writes an entry, so the key list stays as long as the group's
            // own list.
            for (const auto& cost : group.costsValues) outGroup.costsKeys.push_back(cost ? cost->costKey : "");
            for (const auto& item : group.shopItems) outGroup.itemsKeys.push_back(item ? item->contentKey : "");
        }
    }
    return record;
}

ShopInfo ShopInfosSerializable::Convert(const std::vector<std::shared_ptr<CostValue>>& costsValues,
                                        const std::vector<std::shared_ptr<ShopItemBase>>& shopItems) const {
    ShopInfo layout;
    if (!data) return layout;
    for (const ShopItemsTypesGroupInfo& tab : *data) {
        ShopInfo::ShopItemsTypesGroupInfo& out = layout.data.emplace_back();
        out.type = tab.type;
        for (const ShopItemsGroupInfo& group : tab.costsGroups) {
            ShopInfo::ShopItemsGroupInfo& outGroup = out.costsGroups.emplace_back();
            outGroup.groupKey = group.groupKey;
            outGroup.buttonsGroupType = group.buttonsGroupType;
            // Unknown keys close up: with costs "1" and "2" loaded, the keys "1", "7", "2" give
            // two costs, and the second now stands at index 1. The group itself stays even if none
            // of its keys resolve. The pointers found are shared with the lists passed in, not
            // copies of the objects.
            for (const std::string& key : group.costsKeys) {
                const auto cost = std::find_if(costsValues.begin(), costsValues.end(), [&](const auto& candidate) {
                    return candidate && candidate->costKey == key;
                });
                if (cost != costsValues.end()) outGroup.costsValues.push_back(*cost);
            }
            for (const std::string& key : group.itemsKeys) {
                const auto item = std::find_if(shopItems.begin(), shopItems.end(), [&](const auto& candidate) {
                    return candidate && candidate->contentKey == key;
                });
                if (item != shopItems.end()) outGroup.shopItems.push_back(*item);
            }
        }
    }
    return layout;
}

}  // namespace julienne
