#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace julienne {
class Node;
class Rigidbody;
}  // namespace julienne

namespace julienne::content {

inline constexpr const char* kFryingPanStage = "FryingPanStage";
/// Inner radius of the pan, units.
inline constexpr float kPanRadius = 4.6f;

/// Registers the frying-pan stage: a stove in the kitchen's worktop and the pan on it, with its grill, triggers and
/// games.
void RegisterFryingPan();
/// Builds the stage under `root`, as the template does.
void BuildFryingPanStage(Node& root);
/// `count` browning food pieces (sausage, mushroom, shrimp, carrot...) in a loose heap around `centre`, in world
/// space, under `parent`.
std::vector<Rigidbody*> AddFryingFood(Node& parent, Vector3 centre, int count, std::uint32_t seed);

}  // namespace julienne::content
