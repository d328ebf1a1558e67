/*
 * Resizes a canvas rectangle between two size deltas, on the clock and easing of MBTweenBase.
 */
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// A rectangle's size delta; the factor is clamped.
class MBTweenRectTransformSize final : public MBTweenBase {
public:
    Vector2 startSize;
    Vector2 endSize;
    Ref<RectTransform> target;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenRectTransformSize&>(source);
        CopyBaseFrom(other);
        startSize = other.startSize;
        endSize = other.endSize;
        target = map(other.target);
    }

protected:
    void FindTargets() override {
        if (!target) target = GetNode().Get<RectTransform>();
    }
    void UpdateTweenWithFactor(float factor) override {
        // From a width of 100 to 300, a factor of 0.25 gives 150, while 1.1 stays at 300, so an
        // overshooting curve rests at the end size.
        if (RectTransform* rect = target) rect->SetSizeDelta(Lerp(startSize, endSize, factor));
    }
};

}  // namespace julienne
