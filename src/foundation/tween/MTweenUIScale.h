#pragma once

#include "engine/canvas/RectTransform.h"
#include "foundation/tween/MTween.h"

namespace julienne {

/// Scales a UI element's node; the factor is not clamped.
class MTweenUIScale final : public MTween {
public:
    Ref<RectTransform> target;
    Vector3 startScale;
    Vector3 endScale;

    RectTransform* Target() const { return target; }
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    void UpdateInternal(float t) override;
};

}  // namespace julienne
