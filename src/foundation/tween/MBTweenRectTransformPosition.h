/*
 * Slides a canvas rectangle between two anchored positions, on the clock and easing of
 * MBTweenBase.
 */
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// A rectangle's anchored position; the factor is not clamped.
class MBTweenRectTransformPosition final : public MBTweenBase {
public:
    Vector2 startPosition;
    Vector2 endPosition;
    Ref<RectTransform> target;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenRectTransformPosition&>(source);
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
        // Overshoot is kept, which lets a curve swing past the goal and return: from x 0 to x
        // -200, a factor of 1.05 gives -210.
        if (RectTransform* rect = target) rect->SetAnchoredPosition(LerpUnclamped(startPosition, endPosition, factor));
    }
};

}  // namespace julienne
