/*
 * Places a node on the line between two points, in world or parent space, and copies those
 * settings between tweens.
 */
#include "foundation/tween/MTweenPosition.h"

#include "engine/scene/Copy.h"

namespace julienne {

void MTweenPosition::UpdateInternal(float t) {
    Node* node = Live(target);
    if (!node) return;
    // From x 0 to 10, a factor of 1.1 gives 11.
    const Vector3 position = LerpUnclamped(startPosition, endPosition, t);
    if (space == julienne::Space::World) {
        node->SetPosition(position);
    } else {
        node->SetLocalPosition(position);
    }
}

void MTweenPosition::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const MTweenPosition&>(source);
    CopyTweenFrom(other, map);
    space = other.space;
    // Assigned without `map`, the copy would go on moving the source's node.
    target = map(other.target);
    startPosition = other.startPosition;
    endPosition = other.endPosition;
}

}  // namespace julienne
