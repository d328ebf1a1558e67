#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// Which drag strategy a tool's mover uses.
NAMED_ENUM(MoverType, Default = 0, New = 1);

}  // namespace julienne
