/*
 * Blends two scale vectors and writes the result to one node's local scale, reached directly or
 * through a rectangle. FindTargets settles the receiver that UpdateTweenWithFactor writes to;
 * without a live one nothing is written.
 */
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// A local scale on `target`, else on `uiTarget`; the factor is not clamped.
class MBTweenScale final : public MBTweenBase {
public:
    Vector3 startScale;
    Vector3 endScale;
    Ref<Node> target;
    Ref<RectTransform> uiTarget;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenScale&>(source);
        CopyBaseFrom(other);
        startScale = other.startScale;
        endScale = other.endScale;
        target = map(other.target);
        uiTarget = map(other.uiTarget);
    }

protected:
    void FindTargets() override {
        // One authored reference is enough to keep this component's own node from being picked.
        if (target || uiTarget) return;
        if (RectTransform* rect = GetNode().Get<RectTransform>()) {
            uiTarget = rect;
        } else {
            target = &GetNode();
        }
    }
    void UpdateTweenWithFactor(float factor) override {
        // The result may overshoot: from 1 to 2, a factor of 1.2 gives 2.2.
        const Vector3 scale = LerpUnclamped(startScale, endScale, factor);
        if (Node* node = target) {
            node->SetLocalScale(scale);
        } else if (RectTransform* rect = uiTarget) {
            rect->GetNode().SetLocalScale(scale);
        }
    }
};

}  // namespace julienne
