/*
 * Steers bodies inside a trigger towards a plane that is rebuilt from the target node at each
 * contact step.
 */
#include "foundation/physics/ForceArea.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/util/CommonUtility.h"

namespace julienne {

void ForceArea::UpdatePlane() {
    if (const Node* target = toTransform.Get()) _plane = Plane(target->Forward(), target->Position());
}

void ForceArea::OnTriggerStay(Collider& other) {
    Rigidbody* body = other.AttachedRigidbody();
    if (!body || body->IsKinematic() || !toTransform) return;
    UpdatePlane();
    const Vector3 forward = _plane.normal;
    const Vector3 position = other.GetNode().Position();
    // Example: a box of half height 0.5 has its centre 2 above an upward-facing plane. The probe
    // lies on the plane, the nearest point is at 1.5, and the target puts the centre at 0.5.
    const float d0 = _plane.SignedDistance(position);
    // Always against the forward axis, whichever side the body is on.
    const Vector3 probe = position - forward * std::abs(d0);
    const Vector3 nearest = other.ClosestPoint(probe);
    const float d1 = _plane.SignedDistance(nearest);
    CommonUtility::MovePDControllerBody(position - forward * d1, Vector3::Zero(), frequency, damping, *body);
}

}  // namespace julienne
