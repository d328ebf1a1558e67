/*
 * Blends between two colours and writes the result to one named property of a shared material,
 * handing over to `WarnMissing` when there is no material.
 */
#include "foundation/tween/MTweenMaterialColor.h"

#include "engine/scene/Copy.h"

namespace julienne {

void MTweenMaterialColor::UpdateInternal(float t) {
    if (!material) return WarnMissing();
    material->SetColor(propertyName, Lerp(startColor, endColor, t));
}

void MTweenMaterialColor::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const MTweenMaterialColor&>(source);
    CopyTweenFrom(other, map);
    startColor = other.startColor;
    endColor = other.endColor;
    // Does not go through `map`: the copy colours the same material as the source.
    material = other.material;
    propertyName = other.propertyName;
}

}  // namespace julienne
