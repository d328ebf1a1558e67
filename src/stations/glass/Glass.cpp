#include "stations/glass/Glass.h"

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTween.h"
#include "foundation/tween/MTweenAnimation.h"
#include "stations/liquid/LiquidController.h"

namespace julienne {

void Glass::OnCreate() {
    TablewareContainer::OnCreate();
    SetState(TablewareContainerState::Free);
}

void Glass::OnDestroy() {
    _dragRoutines.Clear();
    _unload.Dispose();
    TablewareContainer::OnDestroy();
}

void Glass::SetObjectsDrag() {
    _dragRoutines.Clear();
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        Cuttable* live = piece.Get();
        Rigidbody* body = live ? live->Get<Rigidbody>() : nullptr;
        if (!body) continue;
        _dragRoutines.Add(StartRoutine(DragRoutine(body, objectsDrag.Random(), objectsAngularDrag.Random())));
    }
}

Routine Glass::DragRoutine(Ref<Rigidbody> body, float drag, float angularDrag) {
    if (!body) co_return;
    const float startDrag = body->Drag(), startAngular = body->AngularDrag();
    for (float elapsed = 0; elapsed < changeDragDuration; elapsed += Time::Delta()) {
        const float k = changeDragCurve.Evaluate(elapsed / changeDragDuration);
        if (!body) co_return;
        body->SetDrag(LerpUnclamped(startDrag, drag, k));
        body->SetAngularDrag(LerpUnclamped(startAngular, angularDrag, k));
        co_await NextFrame{};
    }
    if (!body) co_return;
    const float k = changeDragCurve.Evaluate(1);
    body->SetDrag(LerpUnclamped(startDrag, drag, k));
    body->SetAngularDrag(LerpUnclamped(startAngular, angularDrag, k));
}

void Glass::PutObjectsFromTablewareContainer(ITablewareContainer& tablewareContainer, Callback onFinishCallback) {
    TablewareContainer::PutObjectsFromTablewareContainer(tablewareContainer, std::move(onFinishCallback));
}

void Glass::UnloadCookedObjects(ITablewareContainer& /*tablewareContainer*/, Callback onFinishCallback) {
    MTween* tween = eventTween;
    MTweenAnimation* animation = unloadAnimation;
    if (!tween || !animation) {
        if (onFinishCallback) onFinishCallback();
        return;
    }
    _unload = tween->onSetEndState.Add(this, [this, onFinishCallback] {
        _unload.Dispose();
        if (onFinishCallback) onFinishCallback();
    });
    animation->PlayForwardFromStart();
}

void Glass::Consume() {
    if (julienne::LiquidController* liquid = liquidController) liquid->GetNode().SetActive(false);
}

void Glass::TintParticles(ParticleSystem& effect) const {
    if (julienne::LiquidController* liquid = liquidController) {
        liquid->SetParticleColor(&effect, liquid->GetColor(), liquid->Transparency());
    }
}

}  // namespace julienne
