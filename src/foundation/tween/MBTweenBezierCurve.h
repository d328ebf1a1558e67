#pragma once

#include <vector>

#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// A world position along the quadratic (3 points) or cubic (4 points) Bezier curve through world points.
class MBTweenBezierCurve final : public MBTweenBase {
public:
    std::vector<Vector3> bezierPoints;
    Ref<Node> target;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenBezierCurve&>(source);
        CopyBaseFrom(other);
        bezierPoints = other.bezierPoints;
        target = map(other.target);
    }

protected:
    void FindTargets() override {
        if (!target) target = &GetNode();
    }
    void UpdateTweenWithFactor(float factor) override;
};

/// The same through where 3 or 4 nodes are now.
class MBTweenTransformBezierCurve final : public MBTweenBase {
public:
    std::vector<Ref<Node>> bezierPoints;
    Ref<Node> target;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenTransformBezierCurve&>(source);
        CopyBaseFrom(other);
        bezierPoints = map(other.bezierPoints);
        target = map(other.target);
    }

protected:
    void FindTargets() override {
        if (!target) target = &GetNode();
    }
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace julienne
