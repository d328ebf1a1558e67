#include "foundation/tween/MBTweenBezierSplineMover.h"

#include "engine/math/Quaternion.h"

namespace julienne {

namespace {

/// From this factor on the axis follows the path fully, so the move ends facing along it.
constexpr float kFullFollowFactor = 0.95f;

}  // namespace

void MBTweenBezierSplineMover::UpdateTweenWithFactor(float factor) {
    const BezierSpline* path = spline;
    if (!path) {
        SetEnabled(false);
        return;
    }
    Node* node = target;
    if (!node) return;
    node->SetPosition(path->GetPointForCurveAtIndex(factor, curveIndex));
    if (!applyDirection) return;

    const Vector3 direction = path->GetDirectionForCurveAtIndex(factor, curveIndex);
    if (direction == Vector3::Zero()) return;
    const float share = factor < kFullFollowFactor ? followDamping : 1.0f;
    Vector3 axis;
    Vector3 reference;
    float sign = 1;
    switch (followVector) {
        case FollowVector::FollowBackward: sign = -1; [[fallthrough]];
        case FollowVector::FollowForward: axis = node->Forward(), reference = Vector3::Forward(); break;
        case FollowVector::FollowLeft: sign = -1; [[fallthrough]];
        case FollowVector::FollowRight: axis = node->Right(), reference = Vector3::Right(); break;
        case FollowVector::FollowDown: sign = -1; [[fallthrough]];
        case FollowVector::FollowUp: axis = node->Up(), reference = Vector3::Up(); break;
    }
    // The chosen side of the node turns toward the path; the axis itself is then the opposite of it.
    const Vector3 turned = Lerp(axis * sign, direction, share) * sign;
    if (turned == Vector3::Zero()) return;
    if (reference == Vector3::Forward()) {
        node->SetRotation(Quaternion::LookRotation(turned));
    } else {
        node->SetRotation(Quaternion::FromToRotation(reference, turned));
    }
}

}  // namespace julienne
