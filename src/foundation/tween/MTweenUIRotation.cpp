/*
 * Turns the node behind a `RectTransform`, with the blend left to `TweenRotation` and the result
 * written to the world or the local pose.
 */
#include "foundation/tween/MTweenUIRotation.h"

#include "engine/scene/Copy.h"

namespace julienne {

void MTweenUIRotation::UpdateInternal(float t) {
    RectTransform* rect = Live(target);
    if (!rect) return;
    const Quaternion rotation = TweenRotation::Between(rotationType, startRotation, endRotation, t);
    if (space == julienne::Space::World) {
        rect->GetNode().SetRotation(rotation);
    } else {
        rect->GetNode().SetLocalRotation(rotation);
    }
}

void MTweenUIRotation::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const MTweenUIRotation&>(source);
    CopyTweenFrom(other, map);
    space = other.space;
    rotationType = other.rotationType;
    // The rectangle goes through `map`; copied directly, it would leave both tweens turning the
    // same element.
    target = map(other.target);
    startRotation = other.startRotation;
    endRotation = other.endRotation;
}

}  // namespace julienne
