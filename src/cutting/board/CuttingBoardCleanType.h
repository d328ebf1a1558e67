#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// How cut pieces leave the cutting board: swept by the player, or by themselves.
NAMED_ENUM(CuttingBoardCleanType, Default = 0, Auto = 1);

}  // namespace julienne
