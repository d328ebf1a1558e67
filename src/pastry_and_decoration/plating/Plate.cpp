#include "pastry_and_decoration/plating/Plate.h"

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/tween/MTween.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

void Plate::OnCreate() {
    TablewareContainer::OnCreate();
    SetState(TablewareContainerState::Default);
}

void Plate::OnDestroy() {
    if (triggerHandler) triggerHandler->onIngredientEnteredEvent.RemoveAll();
    _dragChanges->Clear();
    _unloadWait.Dispose();
    TablewareContainer::OnDestroy();
}

void Plate::SetObjectsDrag() {
    _dragChanges->Clear();
    for (const Ref<Cuttable>& cuttable : CuttablesController::Cuttables()) {
        if (!cuttable) continue;
        Rigidbody* body = cuttable->CachedRigidbody();
        if (!body) continue;
        _dragChanges->Add(StartRoutine(ChangeDrag(body, objectsDrag.Random(), objectsAngularDrag.Random())));
    }
}

Routine Plate::ChangeDrag(Ref<Rigidbody> body, float targetDrag, float targetAngularDrag) {
    if (!body) co_return;
    const float startDrag = body->Drag();
    const float startAngularDrag = body->AngularDrag();
    const Curve curve = changeDragCurve;
    const float duration = changeDragDuration;
    float timer = 0;
    while (true) {
        timer += Time::Delta();
        const float t = duration > 0 && timer < duration ? timer / duration : 1;
        // The food may be eaten or cut away meanwhile.
        if (body) {
            const float c = curve.Evaluate(t);
            body->SetDrag(Lerp(startDrag, targetDrag, c));
            body->SetAngularDrag(Lerp(startAngularDrag, targetAngularDrag, c));
        }
        if (t >= 1) co_return;
        co_await NextFrame{};
    }
}

void Plate::ForgetGivenObjects() {
    // A receiver that takes a piece while it still overlaps this piece's volume keeps the volume from reporting it
    // leaving; the piece has then moved under the receiver, and is no longer this piece's food.
    Node* parent = ObjectParentTransform();
    std::erase_if(CookedObjects(), [parent](const Ref<Rigidbody>& body) {
        return !body || (parent && body->GetNode().Parent() != parent);
    });
}

void Plate::PlayCompleteParticleSystem() {
    if (completeParticleSystem) completeParticleSystem->Play();
}

void Plate::UnloadCookedObjects(ITablewareContainer& /*tablewareContainer*/, Callback onFinishCallback) {
    if (!unloadAnimation || !eventTween) {
        // Without an authored timeline there is nothing to wait for.
        if (onFinishCallback) onFinishCallback();
        return;
    }
    _unloadWait = eventTween->OnSetEndState().Add(this, [this, onFinishCallback] {
        if (eventTween) eventTween->OnSetEndState().RemoveAll();
        ForgetGivenObjects();
        if (onFinishCallback) onFinishCallback();
    });
    unloadAnimation->PlayForwardFromStart();
}

}  // namespace julienne
