#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Enum.h"

namespace julienne {

/// Kinds of shop item. There is no 5. FryingPan and Blender have no item class.
NAMED_ENUM(ItemType, Knife = 0, FryingPan = 1, Blender = 2, TablewarePack = 3, Plate = 4, PiePlate = 6, WafflePlate = 7,
           Bowl = 8, Tray = 9, Coins = 20, Ingredient = 21, Gems = 22);

/// Every member, in ascending value: the order of every walk over all item types.
inline constexpr std::array<ItemType, 12> kAllItemTypes{
    ItemType::Knife, ItemType::FryingPan, ItemType::Blender,     ItemType::TablewarePack,
    ItemType::Plate, ItemType::PiePlate,  ItemType::WafflePlate, ItemType::Bowl,
    ItemType::Tray,  ItemType::Coins,     ItemType::Ingredient,  ItemType::Gems};

/// Hash and equality of item types, by their numbers; the key comparer of the shop's by-type table.
struct ItemTypeComparer {
    static bool Equals(ItemType x, ItemType y) { return x == y; }
    static size_t GetHashCode(ItemType type) { return static_cast<size_t>(type); }

    size_t operator()(ItemType type) const { return GetHashCode(type); }
    bool operator()(ItemType x, ItemType y) const { return Equals(x, y); }
};

}  // namespace julienne
