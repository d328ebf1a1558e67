/*
 * Slides a node relative to its parent, on the clock and easing of MBTweenBase.
 */
#pragma once

#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// A local position; the factor is not clamped.
class MBTweenPosition final : public MBTweenBase {
public:
    Vector3 startPosition;
    Vector3 endPosition;
    Ref<Node> target;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenPosition&>(source);
        CopyBaseFrom(other);
        startPosition = other.startPosition;
        endPosition = other.endPosition;
        target = map(other.target);
    }

protected:
    void FindTargets() override {
        if (!target) target = &GetNode();
    }
    void UpdateTweenWithFactor(float factor) override {
        // A curve may carry the node past either end: from x 0 to x 10, a factor of 1.1 gives 11
        // and -0.1 gives -1.
        if (Node* node = target) node->SetLocalPosition(LerpUnclamped(startPosition, endPosition, factor));
    }
};

}  // namespace julienne
