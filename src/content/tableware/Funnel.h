#pragma once

#include <string>

namespace julienne {
class Node;
}

namespace julienne::content {

/// A clear funnel on a container's rim that gathers what a cutting board lets go along its whole edge: a drawn
/// cone and sixteen sloped walls. `bottom` is the radius at the rim, `mouth` the radius at the top and `height` how
/// far the top stands over the rim, all in the parent's units; `key` names the cached model. The walls ignore rays,
/// so that aiming through the funnel still finds the food.
Node& AddFunnel(Node& parent, const std::string& key, float bottom, float mouth, float height);

}  // namespace julienne::content
