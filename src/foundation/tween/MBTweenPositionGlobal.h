/*
 * Moves a node between two fixed world points and reports each position it sets, including those
 * set by the immediate setters of MBTweenBase.
 */
#pragma once

#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// A world position, told to `OnUpdateValue` after each write.
class MBTweenPositionGlobal final : public MBTweenBase {
public:
    Vector3 startPosition;
    Vector3 endPosition;
    Ref<Node> target;

    Event<Vector3>& OnUpdateValue() { return _onUpdateValue; }
    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenPositionGlobal&>(source);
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
        Node* node = target;
        // Without a target there is neither a write nor an event.
        if (!node) return;
        const Vector3 position = LerpUnclamped(startPosition, endPosition, factor);
        node->SetPosition(position);
        // Raised after the write, so a listener that reads the node finds it already moved. The
        // value can lie beyond both points, as the factor is not clamped.
        _onUpdateValue.Raise(position);
    }

private:
    Event<Vector3> _onUpdateValue;
};

}  // namespace julienne
