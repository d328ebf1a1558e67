/*
 * Gives a sprinkle its random pose, scale and push at start, then changes its parent as it enters
 * and leaves triggers, so that it moves with whatever holds it. A tableware container outranks a
 * tray: leaving the tray's trigger does not move a particle that is inside a container.
 */
#include "pastry_and_decoration/decoration/ShakerParticle.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Node.h"
#include "foundation/util/TransfromExtension.h"
#include "level/tableware/TablewareContainer.h"
#include "level/tableware/TablewareTypes.h"

namespace julienne {

void ShakerParticle::OnStart() {
    // The parent it was spawned under, to which leaving a tray or a container returns it.
    _initialParent = GetNode().Parent();
    GetNode().SetRotation(Quaternion::Euler(rotation.Random()));
    TransfromExtension::SetGlobalScale(GetNode(), scale.Random());
    if (!rigidBody) return;
    if (addForce) rigidBody->AddForce(force.Random(), forceMode);
    if (addTorque) rigidBody->AddTorque(torque.Random(), torqueMode);
}

void ShakerParticle::Collided(const Collision& /*collision*/) {
    if (!freezeAfterCollision || !rigidBody) return;
    rigidBody->SetUseGravity(false);
    // A kinematic body no longer answers to forces, so the sprinkle holds its spot and moves only
    // with its parent.
    rigidBody->SetKinematic(true);
}

namespace {

/// The tray's own trigger, not that of a container standing on the tray: whichever owner is nearer wins.
bool IsTrayTrigger(const Collider& trigger) {
    // A trigger on a cup standing on the tray finds both owners, and the cup lies under the tray,
    // so the answer is false. A trigger with a tray above it and no container gives true.
    const Tray* tray = trigger.GetNode().GetInParent<Tray>();
    const TablewareContainer* container = trigger.GetNode().GetInParent<TablewareContainer>();
    return tray && !(container && container->GetNode().IsChildOf(&tray->GetNode()));
}

}  // namespace

void ShakerParticle::OnTriggerEnter(Collider& other) {
    if (!_isInsideTableware && IsTrayTrigger(other)) {
        Tray* tray = other.GetNode().GetInParent<Tray>();
        GetNode().SetParent(&tray->GetNode(), true);
        return;
    }
    TablewareContainer* container = other.GetNode().GetInParent<TablewareContainer>();
    if (!container) return;
    Node* objectParent = container->ObjectParentTransform();
    GetNode().SetParent(objectParent ? objectParent : &container->GetNode(), true);
    auto& objects = container->CookedObjects();
    // A container may have several triggers, each reporting an entry; the search keeps the body in
    // the list once.
    if (rigidBody && std::ranges::find(objects, rigidBody) == objects.end()) objects.push_back(rigidBody);
    _isInsideTableware = true;
}

void ShakerParticle::OnTriggerExit(Collider& other) {
    if (IsTrayTrigger(other)) {
        if (!_isInsideTableware) GetNode().SetParent(_initialParent.Get(), true);
        return;
    }
    TablewareContainer* container = other.GetNode().GetInParent<TablewareContainer>();
    if (!container) return;
    GetNode().SetParent(_initialParent.Get(), true);
    auto& objects = container->CookedObjects();
    std::erase(objects, rigidBody);
    _isInsideTableware = false;
}

}  // namespace julienne
