#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace julienne {

/// One key light with shadows, one fill and the ambient light. The defaults are the game's look.
struct Lighting {
    /// Towards the key light: above, to the left and a little on the viewer's side.
    Vector3 toKey = {-0.46f, 0.8f, -0.38f};
    Color key = {1.03f, 1.0f, 0.94f};
    /// Towards the fill, which lifts the side that the key does not reach.
    Vector3 toFill = {0.7f, 0.15f, -0.7f};
    Color fill = {0.11f, 0.14f, 0.17f};
    /// The light of the shaded side; materials tint it.
    Color ambient = Color::White();
    bool shadows = true;

    /// The same light for a viewer who has turned, so that a model in the interface is always lit alike.
    Lighting RelativeTo(Quaternion viewer) const {
        Lighting turned = *this;
        turned.toKey = viewer * Vector3{-0.5f, 0.6f, -0.62f};
        turned.toFill = viewer * Vector3{0.8f, -0.2f, -0.55f};
        turned.shadows = false;
        return turned;
    }
};

}  // namespace julienne
