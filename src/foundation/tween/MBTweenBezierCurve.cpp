/*
 * Places a node on a Bezier curve, either through fixed points or through the current positions of
 * other nodes. Both tweens share PointOnCurve, which picks the quadratic or cubic form by the
 * number of points; on failure the node stays where it is.
 */
#include "foundation/tween/MBTweenBezierCurve.h"

#include "engine/core/Log.h"
#include "foundation/util/Bezier.h"

namespace julienne {

namespace {

/// Applies nothing, with a warning, unless there are 3 or 4 points.
bool PointOnCurve(const std::vector<Vector3>& points, float factor, Vector3& point) {
    if (points.size() == 3) {
        point = Bezier::GetPoint(points[0], points[1], points[2], factor);
    } else if (points.size() == 4) {
        point = Bezier::GetPoint(points[0], points[1], points[2], points[3], factor);
    } else {
        Log::Warning("MBTweenBezierCurve: bezier points count should be 3 or 4!");
        return false;
    }
    return true;
}

}  // namespace

void MBTweenBezierCurve::UpdateTweenWithFactor(float factor) {
    Vector3 point;
    Node* node = target;
    if (PointOnCurve(bezierPoints, factor, point) && node) node->SetPosition(point);
}

void MBTweenTransformBezierCurve::UpdateTweenWithFactor(float factor) {
    // Gathered anew on each update, so the path follows nodes that move during the play. If one of
    // four is gone, the remaining three form a quadratic curve without a warning.
    std::vector<Vector3> points;
    for (const Ref<Node>& transform : bezierPoints) {
        // A node that is gone counts as a missing point.
        if (const Node* live = transform) points.push_back(live->Position());
    }
    Vector3 point;
    Node* node = target;
    if (PointOnCurve(points, factor, point) && node) node->SetPosition(point);
}

}  // namespace julienne
