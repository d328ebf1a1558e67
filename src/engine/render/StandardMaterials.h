#pragma once

#include "engine/render/Material.h"

namespace julienne {

/// The materials that stand in where a renderer or a style names none. Made on first use and shared; never change
/// them, clone them.
struct StandardMaterials {
    static const MaterialPtr& Lit();
    /// Unlit, blended by alpha, both sides: for sprites, lines and flat triangles.
    static const MaterialPtr& Flat();
    /// For flat triangles whose texture's alpha is a distance field.
    static const MaterialPtr& Text();
    /// Lines over everything.
    static const MaterialPtr& Overlay();
};

}  // namespace julienne
