#pragma once

#include "engine/canvas/RectTransform.h"
#include "foundation/tween/MTween.h"

namespace julienne {

/// Moves a UI element's node, locally or in the world; the factor is not clamped.
class MTweenUIPosition final : public MTween {
public:
    julienne::Space space = julienne::Space::Self;
    Ref<RectTransform> target;
    Vector3 startPosition;
    Vector3 endPosition;

    RectTransform* Target() const { return target; }
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    void UpdateInternal(float t) override;
};

}  // namespace julienne
