/*
 * Lays out decoration objects in evenly spaced slots and shows or hides the plate with one
 * animation played both ways. Callers add the objects first and then show the plate; a missing
 * animation makes the callbacks run at once.
 */
#include "pastry_and_decoration/decoration/DecorationObjectsPlate.h"

#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "pastry_and_decoration/decoration/IFoodDecoration.h"

namespace julienne {

void DecorationObjectsPlate::OnCreate() {
    if (showAnimation) showAnimation->SetBeginState();
}

void DecorationObjectsPlate::Layout(const std::vector<IDecorationPlateObject*>& objects, const Bounds& area) {
    if (objects.empty()) return;
    Node& parent = objectsParent ? *objectsParent : GetNode();
    // An area 6 wide, centred on 0, with three objects gives a step of 2 and slots at x = -2, 0
    // and 2.
    const float step = area.size.x / static_cast<float>(objects.size());
    float x = area.center.x - area.size.x / 2 + step / 2;
    for (IDecorationPlateObject* object : objects) {
        if (!object) continue;
        Node& slot = Node::Create("Slot", &parent);
        slot.SetLocalPosition({x, area.center.y, area.center.z});
        Node& transform = object->Transform();
        // The object's own spawn pose is applied inside the slot, so it offsets the object from
        // the slot's centre.
        const TransformData& pose = object->SpawnTransformData();
        transform.SetParent(&slot, false);
        transform.SetLocalPosition(pose.position).SetLocalRotation(pose.rotation).SetLocalScale(pose.scale);
        x += step;
    }
}

void DecorationObjectsPlate::SwitchPremiumEffect(bool active) {
    if (premiumEffect) premiumEffect->SetActive(active);
}

void DecorationObjectsPlate::Show(Callback onFinish) {
    if (!showAnimation) {
        if (onFinish) onFinish();
        return;
    }
    OnNextEnd(*showAnimation, *this, std::move(onFinish));
    showAnimation->PlayForwardFromStart();
}

void DecorationObjectsPlate::Hide(Callback onFinish) {
    if (!showAnimation) {
        if (onFinish) onFinish();
        return;
    }
    // Played backward, the animation finishes at its beginning, so the callback waits for that and
    // not for the end.
    OnNextBegin(*showAnimation, *this, std::move(onFinish));
    showAnimation->PlayBackwardFromEnd();
}

}  // namespace julienne
