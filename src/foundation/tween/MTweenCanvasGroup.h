#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "foundation/tween/MTween.h"

namespace julienne {

/// Fades a canvas group; the factor is clamped, so curves never push alpha past its ends.
class MTweenCanvasGroup final : public MTween {
public:
    Ref<CanvasGroup> target;
    float startAlpha = 0;
    float endAlpha = 1;

    CanvasGroup* Target() const { return target; }
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    void UpdateInternal(float t) override {
        if (CanvasGroup* group = Live(target)) group->SetAlpha(Lerp(startAlpha, endAlpha, t));
    }
};

}  // namespace julienne
