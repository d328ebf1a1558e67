#pragma once

#include "engine/math/Color.h"

namespace julienne {
class Node;
}

namespace julienne::content {

/// The blender stage's template name, that of its stage type.
inline constexpr const char* kBlenderStage = "BlenderStage";
/// Inner radius and height of the jug's liquid column, in world units; the fill runs from 0 to `kJugFull`.
inline constexpr float kJugRadius = 3.6f;
inline constexpr float kJugHeight = 12.5f;
inline constexpr float kJugFull = 11;

/// Builds the stage: a kitchen worktop with the blender's base, and the jug with its lid, blades, bands and liquid.
void BuildBlenderStage(Node& root);
/// A plain glass for a liquid: the body, the liquid and its column, with the liquid controller on a child "Liquid".
/// `radius` and `height` are the inside of the glass.
Node& AddGlassBody(Node& parent, float radius, float height, Color tint);
/// Registers the stage template and the recipe stage's class.
void RegisterBlender();

}  // namespace julienne::content
