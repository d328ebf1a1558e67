#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Vector.h"

namespace julienne {

NAMED_ENUM(Direction, None = 0, Up = 1, Down = 2, Right = 3, Left = 4);

/// The main direction of a swipe. Exact diagonals count as vertical and a zero vector as `Down`; `None` never comes.
Direction GetDragDirection(Vector3 dragVector);

}  // namespace julienne
