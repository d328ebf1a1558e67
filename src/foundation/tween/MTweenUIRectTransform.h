#pragma once

#include "engine/canvas/RectTransform.h"
#include "foundation/tween/MTween.h"

namespace julienne {

/// Moves the four edges of a rectangle and its pivot. The x and y of a position are the left and top insets, those of
/// a size the right and bottom insets (see `RectTransformExtensions`); z is unused. The factor is clamped.
class MTweenUIRectTransform final : public MTween {
public:
    Ref<RectTransform> target;
    Vector3 startPosition;
    Vector2 startSize;
    Vector2 startPivot;
    Vector3 endPosition;
    Vector2 endSize;
    Vector2 endPivot;

    RectTransform* Target() const { return target; }
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    void UpdateInternal(float t) override;
};

}  // namespace julienne
