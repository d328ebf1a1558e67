#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// The kitchen station that a recipe delivers after its level. Stored as integers.
NAMED_ENUM(ContentItemType, None = 0, FryingPan = 1, Blender = 2, Baker = 3, Wafflemaker = 4);

}  // namespace julienne
