#include "pastry_and_decoration/waffle/Wafflemaker.h"

#include <algorithm>
#include <cmath>

#include "cutting/CuttablesController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "foundation/util/Bezier.h"
#include "level/Level.h"
#include "level/stage/LevelStage.h"
#include "pastry_and_decoration/dough/DishLanding.h"
#include "pastry_and_decoration/grid/GridGenerator.h"
#include "pastry_and_decoration/waffle/Waffle.h"

namespace julienne {

namespace {

/// How far below and above the waffle a loose piece may lie and still be on it, world units: the form's floor, and a
/// heap of fruit.
constexpr float kLooseBelow = 1;
constexpr float kLooseAbove = 4;
/// How far past the waffle's outline, world units, a piece still belongs to it: the fruit heaped on a waffle spreads a
/// little over its edge, resting on the heap and against the iron's slopes, and a slice pressed against its side is
/// baked on with the batter. What lies further off fell beside it.
constexpr float kEdgeReach = 1.5f;

/// Squashes the dough surface's height to nothing, then hides it.
Routine FlattenDough(Ref<Node> grid, float duration) {
    if (!grid) co_return;
    const Vector3 start = grid->LocalScale();
    const Vector3 target{start.x, 0, start.z};
    float timer = 0;
    while (true) {
        timer += Time::Delta();
        if (!(timer < duration) || !grid) break;
        grid->SetLocalScale(LerpUnclamped(start, target, timer / duration));
        co_await NextFrame{};
    }
    if (!grid) co_return;
    grid->SetLocalScale(target);
    grid->SetActive(false);
}

/// Lifts the lid's hinge while the lid turns down: quickly at first, so that it stands high before the lid reaches the
/// heap.
Routine RaiseLid(Ref<Node> lift, Vector3 from, Vector3 to, float duration) {
    float timer = 0;
    while (lift && timer < duration) {
        lift->SetLocalPosition(LerpUnclamped(from, to, std::sin(timer / duration * 1.5707963f)));
        co_await NextFrame{};
        timer += Time::Delta();
    }
    if (lift) lift->SetLocalPosition(to);
}

}  // namespace

void Wafflemaker::OnCreate() {
    TablewareContainer::OnCreate();
    SetState(TablewareContainerState::Free);
    if (showPrepareCloseAnimation) showPrepareCloseAnimation->SetBeginState();
}

bool Wafflemaker::LiesOnWaffle(const Rigidbody& body, bool adopted) const {
    const auto* renderer = _waffle ? _waffle->Get<MeshRenderer>() : nullptr;
    if (!renderer) return adopted;
    const Bounds area = renderer->GetBounds();
    // Where the piece lies: a cut piece keeps the whole food's pivot, which may be well off it.
    const Vector3 at = body.WorldCenterOfMass();
    if (std::abs(at.x - area.center.x) > area.Extents().x + kEdgeReach ||
        std::abs(at.z - area.center.z) > area.Extents().z + kEdgeReach)
        return false;
    // What the iron took in lies in it; a piece it never adopted must lie at the waffle's height, not beside the iron.
    return adopted || (at.y >= area.Min().y - kLooseBelow && at.y <= area.Max().y + kLooseAbove);
}

float Wafflemaker::LidLiftForFood() {
    const julienne::Waffle* waffle = _waffle;
    const auto heightIn = [this](const Bounds& bounds) {
        return GetNode().InverseTransformPoint({bounds.center.x, bounds.Max().y, bounds.center.z}).y;
    };
    // A bare waffle: the lid's face comes down on the waffle itself.
    float top = lidShutFace;
    if (waffle) {
        if (const auto* shape = waffle->GetNode().Get<Collider>()) top = std::max(top, heightIn(shape->WorldBounds()));
    }
    const auto heap = [&](const Rigidbody& body, bool adopted) {
        if (body.IsKinematic() || body.GetNode().Get<julienne::Waffle>() || !LiesOnWaffle(body, adopted)) return;
        for (const Collider* collider : body.Colliders()) {
            if (collider && !collider->IsTrigger()) top = std::max(top, heightIn(collider->WorldBounds()));
        }
    };
    Bodies& adopted = CookedObjects();
    for (const Ref<Rigidbody>& body : adopted) {
        if (body) heap(*body, true);
    }
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        const Rigidbody* body = piece ? piece->CachedRigidbody() : nullptr;
        if (body && piece->GetNode().ActiveInHierarchy() &&
            std::ranges::none_of(adopted, [body](const Ref<Rigidbody>& held) { return held.Get() == body; }))
            heap(*body, false);
    }
    return std::clamp(top - lidShutFace, 0.0f, lidMaxLift);
}

void Wafflemaker::Initialize() {
    if (waffleInfos.empty()) return;
    const int count = static_cast<int>(waffleInfos.size());
    const WaffleInfo& info = waffleInfos[static_cast<std::size_t>(std::clamp(Random::Range(0, count), 0, count - 1))];
    _waffleType = info.waffleType;
    if (info.bottomFormTemplate)
        Instantiate(info.bottomFormTemplate, bottomFormParent ? bottomFormParent.Get() : &GetNode());
    if (info.topFormTemplate) Instantiate(info.topFormTemplate, topFormParent ? topFormParent.Get() : &GetNode());
    if (info.waffleTemplate) {
        _waffle = Instantiate<julienne::Waffle>(info.waffleTemplate, waffleParent ? waffleParent.Get() : &GetNode());
        if (!_waffle) Log::Error("The waffle iron's waffle template holds no waffle");
        // Hidden until the lid has shut; its collider stays, for the bag to aim at.
        if (_waffle) {
            if (auto* renderer = _waffle->Get<MeshRenderer>()) renderer->SetEnabled(false);
        }
    }
}

void Wafflemaker::StartInteract() {
    if (renderTargetCamera) renderTargetCamera->SetEnabled(true);
}

void Wafflemaker::StopInteract() {
    if (renderTargetCamera) renderTargetCamera->SetEnabled(false);
}

void Wafflemaker::Open(bool immediately, Callback onFinishCallback) {
    Play(openAnimation, immediately, std::move(onFinishCallback));
}

void Wafflemaker::Close(bool immediately, Callback onFinishCallback) {
    if (lidLift) {
        const Vector3 from = lidLift->LocalPosition();
        const Vector3 to{from.x, LidLiftForFood(), from.z};
        if (immediately || !closeAnimation) {
            lidLift->SetLocalPosition(to);
        } else {
            (void)StartRoutine(RaiseLid(lidLift, from, to, closeAnimation->Duration()));
        }
    }
    if (lidPress) lidPress->SetEnabled(true);
    Play(closeAnimation, immediately, std::move(onFinishCallback));
}

void Wafflemaker::Play(MTweenAnimation* animation, bool immediately, Callback onFinishCallback) {
    if (!animation) {
        Call(onFinishCallback);
        return;
    }
    if (immediately) {
        animation->SetEndState();
        Call(onFinishCallback);
        return;
    }
    OnNextEnd(*animation, this, std::move(onFinishCallback));
    animation->PlayForwardFromStart();
}

void Wafflemaker::PrepareWaffle() {
    if (_isWafflePrepared) return;
    _isWafflePrepared = true;
    julienne::Waffle* waffle = _waffle;
    if (!waffle) return;
    if (auto* renderer = waffle->Get<MeshRenderer>()) renderer->SetEnabled(true);
    if (smashEffect) smashEffect->Play();
    // The food that lies on the waffle is baked into it and leaves with it; what fell beside it stays in the iron.
    std::vector<Ref<Rigidbody>> baked;
    for (const Ref<Rigidbody>& body : CookedObjects()) {
        if (body && !body->GetNode().Get<julienne::Waffle>() && LiesOnWaffle(*body, true)) baked.push_back(body);
    }
    // A piece that was still sliding down into the form when the board's hand-over ended was never adopted, yet it
    // lies on the waffle all the same.
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        Rigidbody* body = piece ? piece->CachedRigidbody() : nullptr;
        if (!body || body->IsKinematic() || piece->GetNode().Get<julienne::Waffle>() ||
            !piece->GetNode().ActiveInHierarchy() || std::ranges::find(baked, Ref<Rigidbody>(body)) != baked.end())
            continue;
        if (LiesOnWaffle(*body, false)) baked.emplace_back(body);
    }
    for (const Ref<Rigidbody>& body : baked) {
        body->SetKinematic(true);
        body->GetNode().SetParent(&waffle->GetNode(), true);
        // Baked in, it is part of the waffle, also for the sauce: a slice over the waffle's edge takes sauce too.
        for (Collider* collider : body->GetNode().GetAllInChildren<Collider>(true))
            collider->GetNode().SetLayer(waffle->GetNode().Layer());
    }
    RemoveCookedObjects();
    // Baked, nothing under the lid moves any more; what is left loose in the iron is not flung by the lid opening.
    if (lidPress) lidPress->SetEnabled(false);
}

void Wafflemaker::RemoveDough(LevelStage& stage) {
    GridGenerator* grid = gridGenerator;
    if (!grid) return;
    (void)stage.StartRoutine(FlattenDough(&grid->GetNode(), doughRemoveDuration));
}

void Wafflemaker::UnloadCookedObjects(ITablewareContainer& tablewareContainer, Callback onFinishCallback) {
    if (GridGenerator* grid = gridGenerator) grid->GetNode().SetActive(false);
    auto* target = dynamic_cast<TablewareContainer*>(&tablewareContainer);
    if (!target || !_waffle) {
        if (!target) Log::Error("The waffle can only fly into a tableware container");
        Call(onFinishCallback);
        return;
    }
    (void)StartRoutine(FlyRoutine(target, std::move(onFinishCallback)));
}

Routine Wafflemaker::FlyRoutine(Ref<TablewareContainer> target, Callback onFinishCallback) {
    const Ref<julienne::Waffle> waffle = _waffle;
    Node* end = target->UnloadContainerTransform() ? target->UnloadContainerTransform() : &target->CurrentTransform();
    const Vector3 e = end->Position();
    const Vector3 s = waffle->GetNode().Position();
    const Vector3 lift{0, moveOutPieHeight, 0};
    float timer = 0;
    while (true) {
        timer += Time::Delta();
        if (!(timer < moveOutPieDuration) || !waffle) break;
        waffle->GetNode().SetPosition(Bezier::GetPoint(s, s + lift, e + lift, e, timer / moveOutPieDuration));
        co_await NextFrame{};
    }
    if (!waffle || !target) {
        Call(onFinishCallback);
        co_return;
    }
    waffle->GetNode().SetPosition(Bezier::GetPoint(s, s + lift, e + lift, e, 1));
    Level* level = CachedLevel();
    if (level) waffle->GetNode().SetParent(&level->GetNode(), true);
    Log::Error("Delete it");
    Node* parent = target->ObjectParentTransform() ? target->ObjectParentTransform() : &target->GetNode();
    waffle->GetNode().SetParent(parent, true);
    // It settles from the receiving point onto the tableware.
    (void)target->StartRoutine(LandDish(&waffle->GetNode()));
    Call(onFinishCallback);
}

}  // namespace julienne
