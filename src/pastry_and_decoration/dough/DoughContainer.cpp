/*
 * Gathers loose food into a pie, plays its baking and flies it over to another tableware
 * container. Catching makes the bodies inside the pan kinematic and hangs them under the `pie`
 * node, so that moving this one node moves them all. The catch is spread over a few physics steps,
 * as the trigger volume has to be switched off and on to report what already lies in it. The
 * flight ends by handing the node to the target, where `LandDish` settles it.
 */
#include "pastry_and_decoration/dough/DoughContainer.h"

#include <cmath>

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "foundation/util/Bezier.h"
#include "level/Level.h"
#include "pastry_and_decoration/dough/DishLanding.h"
#include "pastry_and_decoration/grid/GridGenerator.h"

namespace julienne {

void DoughContainer::OnCreate() {
    TablewareContainer::OnCreate();
    if (bakePieAnimation) bakePieAnimation->SetBeginState();
    if (pieSurface) pieSurface->SetEnabled(false);
    SetState(TablewareContainerState::Free);
}

void DoughContainer::OnDestroy() {
    // The pending steps and the trigger listener use this container, so they go before the base
    // class tears down.
    _prepareSteps.Clear();
    _catching.Dispose();
    TablewareContainer::OnDestroy();
}

// Tests an upright cylinder in the container's own space, from `holdBottom` to the top of the
// trigger's box. With a radius of 3, a point at x = 2, z = 2 is 2.83 from the axis and inside; at
// 2.5 and 2.5 it is 3.54 away and outside. Without a box nothing is inside.
bool DoughContainer::Contains(Vector3 worldPoint) const {
    const TriggerHandler* trigger = detectObjectsTriggerHandler;
    const auto* box = trigger ? trigger->GetNode().Get<BoxCollider>() : nullptr;
    if (!box) return false;
    const float top =
        GetNode()
            .InverseTransformPoint(trigger->GetNode().TransformPoint(box->Center() + Vector3{0, box->Size().y / 2, 0}))
            .y;
    const Vector3 local = GetNode().InverseTransformPoint(worldPoint);
    return std::hypot(local.x, local.z) <= holdRadius && local.y >= holdBottom && local.y <= top;
}

void DoughContainer::StartInteract() {
    if (renderTargetCamera) renderTargetCamera->SetEnabled(true);
}

void DoughContainer::StopInteract() {
    if (renderTargetCamera) renderTargetCamera->SetEnabled(false);
}

void DoughContainer::BakePie(float duration) {
    if (!bakePieAnimation) return;
    // No duration means already baked, and the division below would have no meaning; written this
    // way the test also catches a duration that is not a number.
    if (!(duration > 0)) {
        bakePieAnimation->SetEndState();
        return;
    }
    bakePieAnimation->SetTimeScale(1.0f / duration);
    bakePieAnimation->PlayForwardFromStart();
}

// Loose food is caught first so that it becomes part of the pie. The callback is called at once
// when there is nothing to play, otherwise at the animation's next end.
void DoughContainer::BakePie(float duration, Callback onFinishCallback) {
    CatchLooseFood(false);
    if (!bakePieAnimation) {
        Call(onFinishCallback);
        return;
    }
    if (!(duration > 0)) {
        bakePieAnimation->SetEndState();
        Call(onFinishCallback);
        return;
    }
    // A 2-second animation that has to last 8 seconds runs at a scale of 0.25.
    bakePieAnimation->SetTimeScale(bakePieAnimation->Duration() / duration);
    // Registered before playing starts, so the end cannot be missed.
    OnNextEnd(*bakePieAnimation, this, std::move(onFinishCallback));
    bakePieAnimation->PlayForwardFromStart();
}

void DoughContainer::SetBakeFillAmount(float fill) {
    // The fill is a share of the animation: 0.25 of an 8-second one shows the pie as it is after 2
    // seconds.
    if (bakePieAnimation) bakePieAnimation->SetTime(bakePieAnimation->Duration() * fill);
}

void DoughContainer::PreparePie() { CatchLooseFood(true); }

void DoughContainer::CatchLooseFood(bool keepWorldPose) {
    TriggerHandler* trigger = detectObjectsTriggerHandler;
    if (!trigger) return;
    trigger->GetNode().SetActive(false);
    // A catch still under way is dropped; otherwise its closing step would switch the volume off
    // in the middle of this one.
    _prepareSteps.Clear();
    const Ref<TriggerHandler> zone = trigger;
    // Switched on again, the trigger reports everything already inside within two steps.
    _prepareSteps.Add(Timer::AfterFixedSteps(this, 1, [this, zone, keepWorldPose] {
        if (!zone) return;
        _catching.Replace(
            zone->onIngredientEnteredEvent.Add(this, [this, keepWorldPose](TriggerHandler&, Collider& other) {
                if (Rigidbody* body = other.AttachedRigidbody()) AddToPie(*body, keepWorldPose);
            }));
        zone->GetNode().SetActive(true);
        // A piece that the heap pressed down into the floor lies in the pan all the same, below the volume.
        for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
            Rigidbody* body = piece ? piece->CachedRigidbody() : nullptr;
            if (body && piece->GetNode().ActiveInHierarchy()) AddToPie(*body, keepWorldPose);
        }
    }));
    _prepareSteps.Add(Timer::AfterFixedSteps(this, 3, [this, zone] {
        // Ends the catch, so food that drops in later stays loose until the next call.
        _catching.Dispose();
        if (zone) zone->GetNode().SetActive(false);
    }));
}

void DoughContainer::AddToPie(Rigidbody& body, bool keepWorldPose) {
    // A piece beside the pan may reach into the corners of the square volume; it is not part of the pie.
    if (body.IsKinematic() || !pie || !Contains(body.WorldCenterOfMass())) return;
    // The body's node, which carries its colliders.
    if (keepWorldPose) {
        body.SetKinematic(true);
        body.GetNode().SetParent(pie.Get(), true);
    } else {
        // The body keeps its local position and turn under the new parent, so it shifts in the
        // world unless both parents share the same frame.
        body.GetNode().SetParent(pie.Get(), false);
        body.SetKinematic(true);
    }
}

void DoughContainer::UnloadCookedObjects(ITablewareContainer& tablewareContainer, Callback onFinishCallback) {
    auto* target = dynamic_cast<TablewareContainer*>(&tablewareContainer);
    if (!target || !pie) {
        if (!target) Log::Error("The pie can only fly into a tableware container");
        // Failing still calls back, so the caller's sequence goes on.
        Call(onFinishCallback);
        return;
    }
    (void)StartRoutine(FlyRoutine(target, std::move(onFinishCallback)));
}

Routine DoughContainer::FlyRoutine(Ref<TablewareContainer> target, Callback onFinishCallback) {
    const Ref<Node> flying = pie;
    Node* end = target->UnloadContainerTransform() ? target->UnloadContainerTransform() : &target->CurrentTransform();
    // Both ends are read once: the curve does not follow a target that moves during the flight.
    const Vector3 e = end->Position();
    const Vector3 s = flying->Position();
    const Vector3 lift{0, moveOutPieHeight, 0};
    float timer = 0;
    while (true) {
        timer += Time::Delta();
        if (!(timer < moveOutPieDuration) || !flying) break;
        // Raising both inner points by the same lift makes the pie leave straight up and arrive
        // straight down. Halfway it is at three quarters of the lift: from height 1 to height 1
        // with a lift of 4, it passes at 4.
        flying->SetPosition(Bezier::GetPoint(s, s + lift, e + lift, e, timer / moveOutPieDuration));
        co_await NextFrame{};
    }
    // Either node may have been destroyed during the flight; the callback is still due.
    if (!flying || !target) {
        Call(onFinishCallback);
        co_return;
    }
    flying->SetPosition(Bezier::GetPoint(s, s + lift, e + lift, e, 1));
    if (Level* level = CachedLevel()) flying->SetParent(&level->GetNode(), true);
    for (Cuttable* piece : flying->GetAllInChildren<Cuttable>(true)) {
        // From here the pieces are carried as children of the pie, and their own colliders no
        // longer take part.
        if (Collider* collider = piece->CachedCollider()) collider->SetEnabled(false);
    }
    Node* parent = target->ObjectParentTransform() ? target->ObjectParentTransform() : &target->GetNode();
    // Must come before the landing, which takes its end place and turn from the parent set here.
    flying->SetParent(parent, true);
    if (pieSurface) pieSurface->SetEnabled(true);
    Log::Error("Delete it");
    if (auto* body = flying->Get<Rigidbody>()) {
        const Vector3 slope = Bezier::GetFirstDerivative(s, s + lift, e + lift, e, 1);
        body->SetVelocity(GetNode().TransformPoint(slope) - GetNode().Position());
    }
    // A pie without a body of its own settles onto the tableware, which stays put while the pan leaves.
    (void)target->StartRoutine(LandDish(flying));
    // Does not wait for the landing to finish, so the pie may still be settling when the caller
    // goes on.
    Call(onFinishCallback);
}

Routine DoughContainer::ChangeScale(Ref<Node> transform, Vector3 targetScale, float duration, Ref<Node> grid) {
    if (!transform) co_return;
    const Vector3 start = transform->LocalScale();
    float timer = 0;
    while (true) {
        timer += Time::Delta();
        if (!(timer < duration) || !transform) break;
        transform->SetLocalScale(LerpUnclamped(start, targetScale, timer / duration));
        co_await NextFrame{};
    }
    // Sets the exact final scale, which the loop never reaches, and is the only step when the
    // duration is 0. The grid is hidden afterwards, even if the scaled node vanished on the way.
    if (transform) transform->SetLocalScale(targetScale);
    if (grid) grid->SetActive(false);
}

Vector3 DoughContainer::GetAngularVelocity(const Node& transform, Quaternion previousRotation) {
    const float dt = Time::Delta();
    if (!(dt > 0)) return {};
    float degrees = 0;
    Vector3 axis;
    (transform.Rotation() * previousRotation.Inverse()).ToAngleAxis(degrees, axis);
    // The turn since the previous rotation, as radians a second around a world axis: 9 degrees in
    // a frame of 0.05 seconds give about 3.14. As it divides by a single frame's time, the
    // previous rotation has to be that of the frame before.
    return axis * (degrees * 3.14159265f / 180.0f) / dt;
}

}  // namespace julienne
