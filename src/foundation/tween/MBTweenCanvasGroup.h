/*
 * Fades a canvas group between two alpha values, with timing and easing left to MBTweenBase. The
 * factor is not clamped, so a curve that overshoots passes on an alpha outside the two ends: from
 * 0 to 1, a factor of 1.2 sets 1.2.
 */
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

class MBTweenCanvasGroup final : public MBTweenBase {
public:
    float startAlpha = 0;
    float endAlpha = 1;
    Ref<CanvasGroup> target;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenCanvasGroup&>(source);
        CopyBaseFrom(other);
        startAlpha = other.startAlpha;
        endAlpha = other.endAlpha;
        target = map(other.target);
    }

protected:
    void FindTargets() override {
        // A target assigned beforehand is kept; without one, the group is looked up on the tween's
        // own node.
        if (!target) target = GetNode().Get<CanvasGroup>();
    }
    void UpdateTweenWithFactor(float factor) override {
        if (CanvasGroup* group = target) group->SetAlpha(LerpUnclamped(startAlpha, endAlpha, factor));
    }
};

}  // namespace julienne
