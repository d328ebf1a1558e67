/*
 * Searches for the canvas through `GetInParent` on each call instead of caching it, and lets a
 * copy share its source's material object.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/Canvas.h"

namespace julienne {

Canvas* Graphic::GetCanvas() const { return GetInParent<Canvas>(); }

void Graphic::CopyFrom(const Component& source, const CopyMap&) {
    const auto& other = static_cast<const Graphic&>(source);
    raycastTarget = other.raycastTarget;
    material = other.material;
    _color = other._color;
}

}  // namespace julienne
