#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// The forms of the waffle iron.
NAMED_ENUM(WaffleType, None = 0, Default = 1, Cat = 2, Flower = 3, Heart = 4, Leaf = 5);

}  // namespace julienne
