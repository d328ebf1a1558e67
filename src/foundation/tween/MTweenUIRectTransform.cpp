/*
 * Animates a rectangle by its four insets and its pivot, all with the same factor, writing them
 * one after another to the live target.
 */
#include "foundation/tween/MTweenUIRectTransform.h"

#include "engine/scene/Copy.h"
#include "foundation/tween/RectTransformExtensions.h"

namespace julienne {

void MTweenUIRectTransform::UpdateInternal(float t) {
    RectTransform* rect = Live(target);
    if (!rect) return;
    // Each setter changes one coordinate of one corner, so the four calls do not undo each other.
    // With a top inset from 0 to 20, a factor of 0.5 gives 10, stored as -10 in the upper corner's
    // y.
    RectTransformExtensions::SetLeft(*rect, Lerp(startPosition.x, endPosition.x, t));
    RectTransformExtensions::SetTop(*rect, Lerp(startPosition.y, endPosition.y, t));
    RectTransformExtensions::SetRight(*rect, Lerp(startSize.x, endSize.x, t));
    RectTransformExtensions::SetBottom(*rect, Lerp(startSize.y, endSize.y, t));
    rect->SetPivot(Lerp(startPivot, endPivot, t));
}

void MTweenUIRectTransform::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const MTweenUIRectTransform&>(source);
    CopyTweenFrom(other, map);
    target = map(other.target);
    startPosition = other.startPosition;
    startSize = other.startSize;
    startPivot = other.startPivot;
    endPosition = other.endPosition;
    endSize = other.endSize;
    endPivot = other.endPivot;
}

}  // namespace julienne
