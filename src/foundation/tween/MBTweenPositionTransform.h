/*
 * Moves a node between two other nodes, reading their positions again on each update, so the path
 * follows them while they move.
 */
#pragma once

#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// A world position between where two nodes are now; the factor is clamped.
class MBTweenPositionTransform final : public MBTweenBase {
public:
    Ref<Node> startTransform;
    Ref<Node> finishTransform;
    Ref<Node> target;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenPositionTransform&>(source);
        CopyBaseFrom(other);
        startTransform = map(other.startTransform);
        finishTransform = map(other.finishTransform);
        target = map(other.target);
    }

protected:
    void FindTargets() override {
        if (!target) target = &GetNode();
    }
    void UpdateTweenWithFactor(float factor) override {
        Node* node = target;
        const Node* start = startTransform;
        const Node* finish = finishTransform;
        // All three nodes must be present, else the target stays put. If the target is also one of
        // the two ends, that end moves with it and each update starts from the last result.
        if (node && start && finish) node->SetPosition(Lerp(start->Position(), finish->Position(), factor));
    }
};

}  // namespace julienne
