/*
 * On each physics step, passes this node's position and rotation, with the authored frequencies
 * and dampings, to the drives that move the body.
 */
#include "foundation/scene/PDControllerTest.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/util/CommonUtility.h"

namespace julienne {

void PDControllerTest::OnFixedUpdate() {
    // Without a body the step does nothing.
    Rigidbody* driven = body.Get();
    if (!driven) return;
    CommonUtility::MovePDControllerBody(GetNode().Position(), Vector3::Zero(), positionFrequency, positionDamping,
                                        *driven);
    CommonUtility::RotatePDControllerBody(GetNode().Rotation(), angleFrequency, angleDamping, *driven);
}

}  // namespace julienne
