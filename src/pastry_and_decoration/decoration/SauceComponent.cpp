/*
 * Pushes a new drop off with its force and, if it was made away from the food, sets one timer for
 * its collider and one for the drop itself. A drop over the food gets no timers and so stays.
 */
#include "pastry_and_decoration/decoration/SauceComponent.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/spline/Spline.h"

namespace julienne {

void SauceComponent::Initialize(bool isInTargetArea, Spline* line) {
    if (rigidBody) rigidBody->AddForce(force, forceMode);
    if (isInTargetArea) return;
    Ref<SauceComponent> self(this);
    Ref<Spline> lineRef(line);
    // Both timers are this drop's: destroying it cancels them.
    _colliderTimer = Timer::After(*this, colliderLifetime, [self] {
        if (self && self->collider) self->collider->DestroyComponent();
    });
    // The drop's point leaves the line before its node goes, so the line does not keep an anchor
    // that is about to be destroyed.
    _objectTimer = Timer::After(*this, objectLifetime, [self, lineRef] {
        if (!self) return;
        if (lineRef) {
            const auto& points = lineRef->Points();
            for (int i = 0; i < static_cast<int>(points.size()); ++i) {
                if (points[i].anchor.Get() == &self->SplineSegment()) {
                    lineRef->Remove(i);
                    break;
                }
            }
            // The last drop to expire takes the line's node with it.
            if (lineRef->Count() == 0) {
                lineRef->Clear();
                lineRef->GetNode().Destroy();
            }
        }
        self->GetNode().Destroy();
    });
}

}  // namespace julienne
