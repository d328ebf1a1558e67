/*
 * Moves the node behind a `RectTransform` between two points by setting the node's position, not
 * the rectangle's offsets.
 */
#include "foundation/tween/MTweenUIPosition.h"

#include "engine/scene/Copy.h"

namespace julienne {

void MTweenUIPosition::UpdateInternal(float t) {
    RectTransform* rect = Live(target);
    if (!rect) return;
    // From x 0 to 100, a factor of 1.1 gives 110, before either space is chosen.
    const Vector3 position = LerpUnclamped(startPosition, endPosition, t);
    if (space == julienne::Space::World) {
        rect->GetNode().SetPosition(position);
    } else {
        rect->GetNode().SetLocalPosition(position);
    }
}

void MTweenUIPosition::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const MTweenUIPosition&>(source);
    CopyTweenFrom(other, map);
    space = other.space;
    target = map(other.target);
    startPosition = other.startPosition;
    endPosition = other.endPosition;
}

}  // namespace julienne
