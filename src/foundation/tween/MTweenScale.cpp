/*
 * Writes a blended scale to a node while the target is live, and does nothing otherwise.
 */
#include "foundation/tween/MTweenScale.h"

#include "engine/scene/Copy.h"

namespace julienne {

void MTweenScale::UpdateInternal(float t) {
    if (Node* node = Live(target)) node->SetLocalScale(LerpUnclamped(startScale, endScale, t));
}

void MTweenScale::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const MTweenScale&>(source);
    CopyTweenFrom(other, map);
    // Through `map`, so that the copy need not scale the source's node.
    target = map(other.target);
    startScale = other.startScale;
    endScale = other.endScale;
}

}  // namespace julienne
