#pragma once

#include "engine/scene/Routine.h"

namespace julienne {

class Node;

/// Seconds a dish takes to settle from where its flight ended onto its tableware.
inline constexpr float kDishLandingSeconds = 0.35f;

/// Brings a dish without a body of its own from where its flight ended down onto the first surface under its new
/// parent's middle, level with that parent, as if it dropped into place: a pie or a waffle flies to its tableware's
/// receiving point, which may stand above or beside the tableware's middle. Run it on a component that stays put for
/// the landing, such as the receiving tableware.
Routine LandDish(Ref<Node> dish);

}  // namespace julienne
