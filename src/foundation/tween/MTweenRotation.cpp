/*
 * Turns a node by asking `TweenRotation` for the blended rotation and writing it to the world or
 * the local pose, as `space` says.
 */
#include "foundation/tween/MTweenRotation.h"

#include "engine/scene/Copy.h"

namespace julienne {

void MTweenRotation::UpdateInternal(float t) {
    Node* node = Live(target);
    if (!node) return;
    // `rotationType` also decides whether a factor past 1 overshoots: Default lets it, Euler stops
    // at the end.
    const Quaternion rotation = TweenRotation::Between(rotationType, startRotation, endRotation, t);
    if (space == julienne::Space::World) {
        node->SetRotation(rotation);
    } else {
        node->SetLocalRotation(rotation);
    }
}

void MTweenRotation::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const MTweenRotation&>(source);
    CopyTweenFrom(other, map);
    space = other.space;
    rotationType = other.rotationType;
    target = map(other.target);
    startRotation = other.startRotation;
    endRotation = other.endRotation;
}

}  // namespace julienne
