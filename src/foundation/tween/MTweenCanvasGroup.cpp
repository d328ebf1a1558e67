/*
 * Copies a fade: the shared tween settings, both alphas, and the target as the copy map gives it.
 */
#include "foundation/tween/MTweenCanvasGroup.h"

#include "engine/scene/Copy.h"

namespace julienne {

void MTweenCanvasGroup::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const MTweenCanvasGroup&>(source);
    CopyTweenFrom(other, map);
    target = map(other.target);
    startAlpha = other.startAlpha;
    endAlpha = other.endAlpha;
}

}  // namespace julienne
