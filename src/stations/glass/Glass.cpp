/*
 * Runs the glass's side of a pour and a hand-over: it eases the drag of the ingredient bodies,
 * plays the unload timeline, and hides the liquid or lends its colour to particles. Easing and
 * unloading go on over several frames, so their subscriptions are kept and ended in OnDestroy
 * before the base class's own teardown. Without a liquid controller the liquid calls do nothing.
 */
#include "stations/glass/Glass.h"

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/tween/PlayUntilEnd.h"
#include "level/tableware/DragEasing.h"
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
    // Ends easings still under way, so that two never work on the same body's drag.
    _dragRoutines.Clear();
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        Cuttable* live = piece.Get();
        Rigidbody* body = live ? live->Get<Rigidbody>() : nullptr;
        if (!body) continue;
        // Each piece draws its own targets, by default between 2 and 3.
        _dragRoutines.Add(StartRoutine(
            EaseDrag(body, objectsDrag.Random(), objectsAngularDrag.Random(), changeDragCurve, changeDragDuration)));
    }
}

void Glass::UnloadCookedObjects(ITablewareContainer& /*tablewareContainer*/, Callback onFinishCallback) {
    // Without its timeline the hand-over ends at once rather than never.
    PlayUntilEnd(unloadAnimation, eventTween, this, _unload, std::move(onFinishCallback));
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
