#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"
#include "foundation/util/BezierSpline.h"

namespace julienne {

/// Moves a node along one curve of a spline and, optionally, turns one of its axes along the path.
class MBTweenBezierSplineMover final : public MBTweenBase {
public:
    NESTED_NAMED_ENUM(FollowVector, FollowForward = 0, FollowBackward = 1, FollowLeft = 2, FollowRight = 3,
                      FollowUp = 4, FollowDown = 5);

    Ref<BezierSpline> spline;
    Ref<Node> target;
    int curveIndex = 0;
    bool applyDirection = false;
    FollowVector followVector = FollowVector::FollowForward;
    /// The share by which the axis turns toward the path each step, until the last 5 % of the way.
    float followDamping = 0;
    MBTweenEasingMethod initialEasingMethod = MBTweenEasingMethod::None;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenBezierSplineMover&>(source);
        CopyBaseFrom(other);
        curveIndex = other.curveIndex;
        applyDirection = other.applyDirection;
        followVector = other.followVector;
        followDamping = other.followDamping;
        initialEasingMethod = other.initialEasingMethod;
        spline = map(other.spline);
        target = map(other.target);
    }

protected:
    void FindTargets() override {
        if (!target) target = &GetNode();
    }
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace julienne
