#pragma once

#include "engine/scene/Routine.h"

namespace julienne {

class Node;

/// Seconds a dish that has flown to a spot above its tableware takes to settle onto it.
inline constexpr float kDishLandingSeconds = 0.3f;

/// Lowers a dish without a body of its own from where its flight ended onto the first surface below it, as if it
/// fell: a pie or a waffle is lifted to its tableware's receiving point, which may stand above the tableware.
Routine LandDish(Ref<Node> dish);

}  // namespace julienne
