/*
 * Scales the node behind a live `RectTransform`, always locally, and copies the tween's settings.
 */
#include "foundation/tween/MTweenUIScale.h"

#include "engine/scene/Copy.h"

namespace julienne {

void MTweenUIScale::UpdateInternal(float t) {
    // From 0 to 1, a factor of 1.1 gives 1.1.
    if (RectTransform* rect = Live(target)) rect->GetNode().SetLocalScale(LerpUnclamped(startScale, endScale, t));
}

void MTweenUIScale::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const MTweenUIScale&>(source);
    CopyTweenFrom(other, map);
    target = map(other.target);
    startScale = other.startScale;
    endScale = other.endScale;
}

}  // namespace julienne
