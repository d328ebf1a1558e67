#pragma once

#include <string>

namespace julienne {
class Node;
}

namespace julienne::content {

/// Gives a built tableware piece ("Plate", "PiePlate", "WafflePlate", "Bowl" or "Tray") its behaviour: a `Plate`
/// container with colliders, a food volume, anchors and a tipping timeline, or a `Tray` with the spot the dish
/// stands on. `root` holds the piece's shaded model as its child "Model".
void AddTablewareBehaviour(Node& root, const std::string& piece);

/// The stage templates "PlateStage", "PiePlate", "Bowl", "WafflePlate" and "Clean": a stretch of kitchen counter with
/// the spot for the tableware and the camera's views.
void RegisterPlatingStages();

}  // namespace julienne::content
