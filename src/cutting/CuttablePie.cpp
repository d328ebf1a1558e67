/*
 * Cuts a pie in two steps. The stroke splits the pie at once and hands its halves to the caller.
 * In the next frame the same plane slices the toppings, their pieces are parented to the halves,
 * and only then is the pie's own node destroyed.
 */
#include "cutting/CuttablePie.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"

namespace julienne {

bool CuttablePie::TryCut(Vector3 planePosition, Vector3 planeNormal, Quaternion planeRotation, const Plane& plane,
                         CuttableList& outCuttables) {
    outCuttables.clear();
    if (!CanBeCutted() || !IsIntact()) return false;
    if (!Split(plane, false, outCuttables)) return false;
    // Cut now, though it goes only after its toppings: a second stroke in this frame must not cut it again.
    MarkCut();
    // CutToppings finds the toppings with a physics overlap query, so their colliders have to be
    // on before the next frame.
    for (Cuttable* topping : GetNode().GetAllInChildren<Cuttable>())
        if (topping != this)
            if (Collider* collider = topping->CachedCollider()) collider->SetEnabled(true);
    const Ref<CuttablePie> self(this);
    // A copy, because the list belongs to the caller and may be refilled or gone when the timer
    // fires.
    const CuttableList halves = outCuttables;
    Timer::NextFrame(this, [self, planePosition, planeNormal, planeRotation, plane, halves] {
        if (!self) return;
        self->CutToppings(planePosition, planeNormal, planeRotation, plane, halves);
        if (Rigidbody* body = self->CachedRigidbody(); body && !body->IsKinematic()) {
            body->SetVelocity({});
            body->SetAngularVelocity({});
        }
        self->GetNode().Destroy();
    });
    return true;
}

void CuttablePie::CutToppings(Vector3 planePosition, Vector3 planeNormal, Quaternion planeRotation, const Plane& plane,
                              const CuttableList& halves) const {
    // A slab two units thick along the blade's third axis, as long and tall as anything on a table.
    const std::vector<Collider*> found = Physics::OverlapBox(planePosition, {1000, 10000, 1}, planeRotation);
    // References are gathered before the first cut and checked again at their turn, since a cut
    // may destroy objects.
    std::vector<Ref<Cuttable>> toppings;
    for (Collider* collider : found) {
        if (collider == CachedCollider()) continue;
        if (Cuttable* topping = collider->Get<Cuttable>()) toppings.emplace_back(topping);
    }
    for (const Ref<Cuttable>& topping : toppings) {
        if (!topping) continue;
        CuttableList pieces;
        if (!topping->TryCut(planePosition, planeNormal, planeRotation, plane, pieces)) continue;
        for (const Ref<Cuttable>& piece : pieces) {
            if (!piece) continue;
            if (Collider* collider = piece->CachedCollider()) collider->SetEnabled(false);
            // The first half takes the pieces whose centre lies on the plane's positive side, the
            // second takes the others. With a single half, pieces on the negative side keep the
            // parent they have.
            const Ref<Cuttable>& half = halves.size() > 0 && plane.GetSide(piece->Center()) ? halves[0]
                                        : halves.size() > 1                                 ? halves[1]
                                                                                            : Ref<Cuttable>();
            if (half) piece->GetNode().SetParent(&half->GetNode(), true);
        }
    }
}

}  // namespace julienne
