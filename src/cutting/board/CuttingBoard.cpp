/*
 * Serves the cutting stage: it places the knife, shows the objects of the current state, eases the
 * drag of the registered food and starts the unloading. The food comes from CuttablesController's
 * list, and drag is changed over several frames by a coroutine. Unloading takes the input away
 * from its former listeners, wakes the pieces and gives some of them an effect that stops when
 * they leave a trigger. In the default clean type it then makes the knife the player's tool for
 * sweeping.
 */
#include "cutting/board/CuttingBoard.h"

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "cutting/ParticleSystemAutoDestroy.h"
#include "cutting/knife/Knife.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/TemplatePool.h"
#include "foundation/settings/GameSettings.h"
#include "input/PlayerController.h"
#include "level/Level.h"

namespace julienne {
namespace {

/// Eases one body's drags from where they are to a target drawn from the ranges.
Routine ChangeDragRoutine(Ref<Rigidbody> body, MinMaxFloat drag, MinMaxFloat angularDrag, Curve curve, float duration) {
    if (!body) co_return;
    const float startDrag = body->Drag(), startAngular = body->AngularDrag();
    // Drawn once for each body, so pieces end with different drags when the ranges are wide.
    const float targetDrag = drag.Random(), targetAngular = angularDrag.Random();
    for (float timer = 0;;) {
        // The body may be destroyed while the routine waits for a frame, so each pass checks it
        // again.
        if (!body) co_return;
        // Time is added before the curve is read, so the first pass already changes the drag. With
        // a duration of 1 and frames of 0.25 the passes use 0.25, 0.5 and 0.75, and the fourth
        // leaves the loop. A duration of zero leaves at once, before the division below.
        timer += Time::Delta();
        if (timer >= duration) break;
        const float k = curve.Evaluate(timer / duration);
        body->SetDrag(Lerp(startDrag, targetDrag, k));
        body->SetAngularDrag(Lerp(startAngular, targetAngular, k));
        co_await NextFrame{};
    }
    // The final drags follow the curve's end, which need not be 1. From a drag of 0 to a target of
    // 10, a curve ending at 0.8 leaves 8, and one ending at 1.2 leaves 12.
    const float k = curve.Evaluate(1);
    body->SetDrag(LerpUnclamped(startDrag, targetDrag, k));
    body->SetAngularDrag(LerpUnclamped(startAngular, targetAngular, k));
}

}  // namespace

void CuttingBoard::OnCreate() {
    TablewareContainer::OnCreate();
    TriggerSetActive(false);
}

void CuttingBoard::OnStart() { SetState(CuttingBoardState::Default); }

void CuttingBoard::OnDestroy() {
    if (TriggerHandler* extra = triggerHandler) extra->onIngredientEnteredEvent.RemoveAll();
    _exitListener.Dispose();
    TablewareContainer::OnDestroy();
}

Node* CuttingBoard::GetAnchorUnloadTransform() const {
    if (GameSettings::Instance().cuttingBoardCleanType == CuttingBoardCleanType::Auto) return autoUnloadTransform;
    return TablewareContainer::GetAnchorUnloadTransform();
}

void CuttingBoard::SetKnife(Knife* newKnife) {
    if (!newKnife) return;
    knife = newKnife;
    Node& node = newKnife->GetNode();
    node.SetParent(&GetNode(), true);
    // Posed after the change of parent, so the knife ends at the pose node's place. Without that
    // node only the parent changes.
    if (const Node* pose = knifeTransform) node.SetPose(pose->Position(), pose->Rotation());
}

void CuttingBoard::ShowKnife() {
    if (Knife* current = knife) current->GetNode().SetActive(true);
}

void CuttingBoard::HideKnife() {
    if (Knife* current = knife) current->GetNode().SetActive(false);
}

void CuttingBoard::TriggerSetActive(bool active) {
    if (TriggerHandler* extra = triggerHandler) extra->GetNode().SetActive(active);
}

void CuttingBoard::SetState(CuttingBoardState state) {
    // Everything goes off before anything goes on, because one object may be listed under several
    // states. In a single loop, a later entry could switch off what the chosen state had just
    // shown.
    for (const CuttingBoardStateInfo& info : cuttingBoardStateInfos)
        for (const Ref<Node>& object : info.activateObjects)
            if (object) object->SetActive(false);
    for (const CuttingBoardStateInfo& info : cuttingBoardStateInfos) {
        if (info.state != state) continue;
        for (const Ref<Node>& object : info.activateObjects)
            if (object) object->SetActive(true);
        // The first entry for a state wins. A state without an entry leaves all the listed objects
        // hidden.
        break;
    }
}

void CuttingBoard::SetCutStateObjectsDrag() {
    // The live list will do here, since the loop only sets a limit and registers nothing. The
    // limit holds at once, while the drags are eased in.
    for (const Ref<Cuttable>& cuttable : CuttablesController::Cuttables()) {
        if (Rigidbody* body = cuttable ? cuttable->CachedRigidbody() : nullptr)
            body->SetMaxAngularVelocity(cutStateObjectsMaxAngularVelocity);
    }
    ChangeDrag(cutStateObjectsDrag, cutStateObjectsAngularDrag, cutStateChangeDragCurve, cutStateChangeDragDuration);
}

void CuttingBoard::SetUnlaodStateObjectsDrag() {
    ChangeDrag(unloadStateObjectsDrag, unloadStateObjectsAngularDrag, unloadStateChangeDragCurve,
               unloadStateChangeDragDuration);
}

void CuttingBoard::ChangeDrag(const MinMaxFloat& drag, const MinMaxFloat& angularDrag, const Curve& curve,
                              float duration) {
    _changeDragRoutine.Dispose();
    for (const Ref<Cuttable>& cuttable : std::vector<Ref<Cuttable>>(CuttablesController::Cuttables())) {
        // Food without a body has no drag to change.
        if (!cuttable || !cuttable->CachedRigidbody()) continue;
        _changeDragRoutine =
            StartRoutine(ChangeDragRoutine(cuttable->CachedRigidbody(), drag, angularDrag, curve, duration));
    }
}

void CuttingBoard::UnloadCookedObjects(ITablewareContainer&, Callback) {
    Level* level = CachedLevel();
    // Former listeners go first; the knife is added back at the end, and only in the default clean
    // type.
    if (PlayerController* player = level ? level->GetPlayerController() : nullptr) player->RemoveAllListeners();
    PoolManager* pools = PoolManager::Instance();
    TemplatePool* pool = pools && unloadParticleSystem
                             ? pools->GetTemplatePool("unloadParticlesKnife", {unloadParticleSystem})
                             : nullptr;
    for (const Ref<Cuttable>& cuttable : std::vector<Ref<Cuttable>>(CuttablesController::Cuttables())) {
        if (!cuttable) continue;
        Rigidbody* body = cuttable->CachedRigidbody();
        // A sleeping body is not simulated, so it would not react when its support moves or tilts.
        if (body) body->WakeUp();
        // With a share of 0.2, a draw of 0.15 gives the piece an effect and a draw of 0.6 does
        // not. The body is already awake by now, so a missing pool costs only the effects.
        if (Random::Range(0.0f, 1.0f) > unloadParticlesPercent || !pool) continue;
        Node* effect = pool->Pop(nullptr);
        if (!effect || !effect->GetInChildren<ParticleSystem>(true)) continue;
        // This component releases the effect when no particle is left, which for a looping effect
        // happens only after the Stop in the listener below.
        effect->GetOrAdd<ParticleSystemAutoDestroy>();
        effect->SetParent(&cuttable->GetNode(), true);
        // On the piece itself: a piece keeps the whole food's origin, which may lie beside it.
        effect->SetPosition(body ? body->WorldCenterOfMass() : cuttable->Center());
    }
    if (TriggerHandler* detect = detectObjectsTriggerHandler) {
        // A repeated unload replaces the earlier listener instead of adding a second one.
        _exitListener.Dispose();
        _exitListener = detect->onTriggerExitEvent.Add(this, [](TriggerHandler&, Collider& other) {
            Rigidbody* body = other.AttachedRigidbody();
            if (!body || body->IsKinematic()) return;
            // Most pieces carry no effect.
            if (ParticleSystem* particles = body->GetNode().GetInChildren<ParticleSystem>()) particles->Stop();
        });
    }
    if (GameSettings::Instance().cuttingBoardCleanType == CuttingBoardCleanType::Default) {
        if (Knife* current = knife) {
            current->SetKnifeBehaviorType(Knife::KnifeBehaviorType::Clean);
            if (PlayerController* player = level ? level->GetPlayerController() : nullptr)
                player->AddListeners(std::vector<IInteractable*>{current});
        }
    }
    // The receiving container watches the pieces leave; this callback is not called.
}

}  // namespace julienne
