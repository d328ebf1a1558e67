/*
 * Evaluates the four local points through Bezier and carries the result into world space; a
 * velocity also has the node's position subtracted, which leaves turn and scale.
 */
#include "foundation/util/BezierCurve.h"

#include "engine/scene/Node.h"
#include "foundation/util/Bezier.h"

namespace julienne {

Vector3 BezierCurve::GetPoint(float t) const {
    return GetNode().TransformPoint(Bezier::GetPoint(points[0], points[1], points[2], points[3], t));
}

Vector3 BezierCurve::GetVelocity(float t) const {
    const Vector3 local = Bezier::GetFirstDerivative(points[0], points[1], points[2], points[3], t);
    return GetNode().TransformPoint(local) - GetNode().Position();
}

}  // namespace julienne
