#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// Which tap of the drink machine, from the player's left. Values are stored in recipe assets; keep them.
NAMED_ENUM(DrinkMachinePartType, Left = 0, Center = 1, Right = 2);

}  // namespace julienne
