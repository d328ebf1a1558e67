#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// Kinds of shop item. There is no 5.
NAMED_ENUM(ItemType, Knife = 0, FryingPan = 1, Blender = 2, TablewarePack = 3, Plate = 4, PiePlate = 6, WafflePlate = 7,
           Bowl = 8, Tray = 9, Coins = 20, Ingredient = 21, Gems = 22);

}  // namespace julienne
