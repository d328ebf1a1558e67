#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// What can go on a drink. Values are stored in recipe assets; keep them.
NAMED_ENUM(DrinkDecorationType, None = 0, Umbrella1 = 1, Umbrella2 = 2, Umbrella3 = 3);

}  // namespace julienne
