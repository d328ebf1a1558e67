/*
 * Copies a UI colour tween's settings: the colours as values, the graphic through `map`, after the
 * shared tween settings.
 */
#include "foundation/tween/MTweenUIColor.h"

#include "engine/scene/Copy.h"

namespace julienne {

void MTweenUIColor::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const MTweenUIColor&>(source);
    CopyTweenFrom(other, map);
    target = map(other.target);
    startColor = other.startColor;
    endColor = other.endColor;
}

}  // namespace julienne
