#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// How a touch chooses a decoration.
NAMED_ENUM(DecorationSelectionType, DownAndUp = 0, Down = 1, DownAndSwipe = 2);

}  // namespace julienne
