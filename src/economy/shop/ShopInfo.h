#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/shop/ItemType.h"
#include "engine/serialization/Archive.h"

namespace julienne {

class CostValue;
class ShopItemBase;

/// Which buttons the shop page of a group shows.
NAMED_ENUM(ButtonsGroupType, Coins = 0, CoinsAndCoinsForAds = 1, Gems = 2, Progression = 3);

/// The shop's layout: tabs in display order, each with groups of items that are all sold for each of the group's
/// costs. Items and costs are shared with the shop manager's lists.
struct ShopInfo {
    struct ShopItemsGroupInfo {
        std::string groupKey;
        ButtonsGroupType buttonsGroupType = ButtonsGroupType::Coins;
        std::vector<std::shared_ptr<CostValue>> costsValues;
        std::vector<std::shared_ptr<ShopItemBase>> shopItems;

        void Fields(Archive& archive);
    };
    struct ShopItemsTypesGroupInfo {
        ItemType type = ItemType::Knife;
        std::vector<ShopItemsGroupInfo> costsGroups;

        void Fields(Archive& archive) { archive("type", type)("costsGroups", costsGroups); }
    };

    std::vector<ShopItemsTypesGroupInfo> data;

    /// The remote form, with keys for references.
    struct ShopInfosSerializable Convert() const;

    void Fields(Archive& archive) { archive("data", data); }
};

/// The remote form of the layout. Lists that a record leaves out read as empty; only the top list's absence is told.
struct ShopInfosSerializable {
    struct ShopItemsGroupInfo {
        std::string groupKey;
        ButtonsGroupType buttonsGroupType = ButtonsGroupType::Coins;
        std::vector<std::string> costsKeys;
        std::vector<std::string> itemsKeys;

        void Fields(Archive& archive) {
            archive("groupKey", groupKey)("buttonsGroupType", buttonsGroupType)("costsKeys", costsKeys)("itemsKeys",
                                                                                                        itemsKeys);
        }
    };
    struct ShopItemsTypesGroupInfo {
        ItemType type = ItemType::Knife;
        std::vector<ShopItemsGroupInfo> costsGroups;

        void Fields(Archive& archive) { archive("type", type)("costsGroups", costsGroups); }
    };

    std::optional<std::vector<ShopItemsTypesGroupInfo>> data;

    /// The layout, each key resolved to the first cost or item that has it; keys of nothing are dropped.
    ShopInfo Convert(const std::vector<std::shared_ptr<CostValue>>& costsValues,
                     const std::vector<std::shared_ptr<ShopItemBase>>& shopItems) const;

    void Fields(Archive& archive) { archive("data", data); }
};

}  // namespace julienne
