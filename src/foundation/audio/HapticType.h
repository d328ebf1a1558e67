#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// Kinds of haptic pulse, stored by number in authored entries.
NAMED_ENUM(HapticType, None = 0, Warning = 1, Error = 2, Success = 3, Light = 4, Medium = 5, Heavy = 6,
           SelectionChange = 7);

}  // namespace julienne
