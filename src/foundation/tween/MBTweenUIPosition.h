#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// A rectangle's anchored position from the x and y of two points; the factor is not clamped.
class MBTweenUIPosition final : public MBTweenBase {
public:
    Vector3 startPosition;
    Vector3 endPosition;
    Ref<RectTransform> target;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenUIPosition&>(source);
        CopyBaseFrom(other);
        startPosition = other.startPosition;
        endPosition = other.endPosition;
        target = map(other.target);
    }

protected:
    void FindTargets() override {
        if (!target) target = GetNode().Get<RectTransform>();
    }
    void UpdateTweenWithFactor(float factor) override {
        if (RectTransform* rect = target) {
            rect->SetAnchoredPosition(LerpUnclamped(startPosition, endPosition, factor).XY());
        }
    }
};

}  // namespace julienne
