#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// Which level result screen the game shows.
NAMED_ENUM(ResultScreenType, Default = 0, New = 1);

}  // namespace julienne
