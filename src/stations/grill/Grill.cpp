/*
 * Cooks the food that touches the grill's trigger. Turning the grill on or off only switches the
 * trigger's node, and the trigger's enter and exit events start and stop each piece. Pieces that
 * enter are also listed in `_currentGrillables`, which the progress and play methods walk,
 * skipping those that no longer exist.
 */
#include "stations/grill/Grill.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "stations/grill/Grillable.h"

namespace julienne {

namespace {

/// The piece that a collider belongs to: on its node or, for compound food, on its body's node.
Grillable* GrillableOf(Collider& collider) {
    // A doomed piece on the collider's own node doesn't end the search; the parents are tried
    // next.
    if (auto* grillable = collider.Get<Grillable>(); grillable && !grillable->IsDoomed()) return grillable;
    auto* grillable = collider.GetInParent<Grillable>();
    return grillable && !grillable->IsDoomed() ? grillable : nullptr;
}

}  // namespace

void Grill::OnCreate() {
    if (grillEffect) grillEffect->Stop();
    if (!grillTrigger) return;
    // The grill starts switched off, and IsOn reads this same flag.
    grillTrigger->GetNode().SetActive(false);
    grillTrigger->onIngredientEnteredEvent.Add(this, [this](TriggerHandler&, Collider& other) { OnEnter(other); });
    grillTrigger->onTriggerExitEvent.Add(this, [this](TriggerHandler&, Collider& other) { OnExit(other); });
}

void Grill::OnDestroy() {
    if (!grillTrigger) return;
    // Takes no owner, so listeners that others added to this trigger go as well.
    grillTrigger->onIngredientEnteredEvent.RemoveAll();
    grillTrigger->onTriggerExitEvent.RemoveAll();
}

void Grill::StartGrill() {
    if (grillTrigger && !grillTrigger->GetNode().ActiveSelf()) grillTrigger->GetNode().SetActive(true);
}

void Grill::StopGrill() {
    if (grillTrigger && grillTrigger->GetNode().ActiveSelf()) grillTrigger->GetNode().SetActive(false);
}

bool Grill::IsOn() const { return grillTrigger && grillTrigger->GetNode().ActiveSelf(); }

void Grill::AddGrillable(Grillable* grillable) {
    if (!grillable) return;
    // A piece can enter more than once, by several colliders or by coming back; listed twice, it
    // would get each call twice.
    if (std::ranges::any_of(_currentGrillables, [&](const Ref<Grillable>& g) { return g.Get() == grillable; })) {
        return;
    }
    _currentGrillables.emplace_back(grillable);
}

void Grill::SetGrillProgress(float progress) {
    for (const Ref<Grillable>& grillable : _currentGrillables) {
        if (grillable) grillable->SetGrill(progress);
    }
}

void Grill::SetOverfriedProgress(float progress) {
    for (const Ref<Grillable>& grillable : _currentGrillables) {
        if (grillable) grillable->SetOverfried(progress);
    }
}

void Grill::PlayOverfried() {
    for (const Ref<Grillable>& grillable : _currentGrillables) {
        // Uses the piece's own duration and curve, whereas OnEnter uses the grill's.
        if (grillable) grillable->StartOverfried(grillable->overfriedDuration, grillable->overfriedCurve);
    }
}

void Grill::PlayGrill() {
    for (const Ref<Grillable>& grillable : _currentGrillables) {
        if (grillable) grillable->PlayGrill();
    }
}

void Grill::OnEnter(Collider& other) {
    Grillable* grillable = GrillableOf(other);
    if (!grillable) return;
    // Runs on every entry, even for a piece already listed, so one that left and came back is
    // started again.
    grillable->StartGrill(grillDuration, grillCurve);
    AddGrillable(grillable);
}

void Grill::OnExit(Collider& other) {
    // The piece stays in the list, so SetGrillProgress and the others still reach it after it
    // leaves.
    if (Grillable* grillable = GrillableOf(other)) grillable->StopGrill();
}

}  // namespace julienne
