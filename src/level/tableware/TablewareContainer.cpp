/*
 * Tracks the food bodies a container holds and moves the container through space by an anchor node
 * instead of its pivot. Food gets in by a direct list or through the detection volume, whose enter
 * events lead to the adopting rule. In a handover the receiver listens to both volumes: its own
 * adopts what falls in, the giver's strikes off what leaves, and the giver's subclass does the
 * tipping. Moves run as one routine that writes the pose through the chosen anchor and goes back
 * to the default anchor before it calls back. `OnCreate` has to run before any pose is read, since
 * it sets the first anchor.
 */
#include "level/tableware/TablewareContainer.h"

#include <algorithm>
#include <memory>

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/util/Bezier.h"
#include "foundation/util/CommonUtility.h"
#include "level/Level.h"

namespace julienne {

Vector3 TablewareContainer::Position() const { return _anchorTransform->Position(); }

void TablewareContainer::SetPosition(Vector3 position) {
    Node& node = GetNode();
    // Moves the node so that the anchor lands on `position`. With the pivot at x = 2 and the
    // anchor at x = 5, a request for x = 10 puts the pivot at 10 + (2 - 5) = 7 and so the anchor
    // at 10.
    node.SetPosition(position + (node.Position() - _anchorTransform->Position()));
}

Quaternion TablewareContainer::Rotation() const { return _anchorTransform->Rotation(); }

void TablewareContainer::SetRotation(Quaternion rotation) {
    Node& node = GetNode();
    // The bracket is the world turn that takes the anchor's present rotation to the wanted one;
    // applied to the node, it carries the anchor with it.
    node.SetRotation((rotation * _anchorTransform->Rotation().Inverse()) * node.Rotation());
}

void TablewareContainer::SetAnchorTransform(TransformType transformType) {
    switch (transformType) {
        case TransformType::Current: _anchorTransform = &GetNode(); break;
        case TransformType::Default: _anchorTransform = defaultTransform; break;
        case TransformType::Unload: _anchorTransform = GetAnchorUnloadTransform(); break;
    }
    // An unauthored anchor would leave every pose unreadable; the pivot stands in.
    if (!_anchorTransform) _anchorTransform = &GetNode();
}

void TablewareContainer::OnCreate() {
    SetAnchorTransform(TransformType::Default);
    SetState(TablewareContainerState::Loading);
    _containerColliders.clear();
    // Gathered once: colliders added later are missing from the collision ignoring done with this
    // list.
    for (Collider* collider : GetNode().GetAllInChildren<Collider>(true)) _containerColliders.emplace_back(collider);
    // Scene searches skip doomed objects, so a level that awaits destruction is never found here.
    _cachedLevel = Node::FindInScene<Level>();
}

void TablewareContainer::OnDestroy() {
    // Cancels a pending detection wait, whose callback captures `this`; the caller of that wait
    // then gets no call.
    _triggerWait.Dispose();
    RemoveTriggerEventsListeners();
}

void TablewareContainer::SetParent(Node* parent) { GetNode().SetParent(parent, true); }

// A null `body` would match an entry whose food was destroyed, so callers rule out null first.
bool TablewareContainer::Holds(const Rigidbody* body) const {
    return std::ranges::any_of(_objects, [body](const Ref<Rigidbody>& held) { return held.Get() == body; });
}

// Returns true only for a new adoption. A body with several colliders enters the volume once for
// each of them, and `Holds` turns away the repeats.
bool TablewareContainer::TryAdopt(Collider& collider) {
    Rigidbody* body = collider.AttachedRigidbody();
    if (!body || body->IsKinematic() || Holds(body)) return false;
    // The body's node, which carries the collider: moving a collider alone would tear it off its body.
    if (objectParentTransform) body->GetNode().SetParent(objectParentTransform, true);
    std::erase_if(_objects, [](const Ref<Rigidbody>& held) { return !held; });
    _objects.emplace_back(body);
    return true;
}

void TablewareContainer::PutCookedObjectsInsideTrigger(Callback onFinishCallback) {
    TriggerHandler* trigger = detectObjectsTriggerHandler;
    if (!trigger) {
        Call(onFinishCallback);
        return;
    }
    // The listener is in place before the volume is switched on, so no entry is missed.
    trigger->onIngredientEnteredEvent.Add(this, [this](TriggerHandler&, Collider& collider) { TryAdopt(collider); });
    trigger->GetNode().SetActive(true);
    // The wait gives the physics a step to report the bodies that already lie inside the newly switched-on volume,
    // resting ones included; this is how the food in the container is picked up.
    _triggerWait = Timer::AfterFixedSteps(this, 2, [this, onFinishCallback] {
        if (TriggerHandler* volume = detectObjectsTriggerHandler) {
            // Clears every listener of the enter event, not just the one added above, so other
            // code must not rely on its own listener there outlasting a detection.
            volume->onIngredientEnteredEvent.RemoveAll();
            volume->GetNode().SetActive(false);
        }
        Call(onFinishCallback);
    });
}

void TablewareContainer::SetState(TablewareContainerState state) {
    _currentContainerState = state;
    const TablewareContainerStateInfo* found = nullptr;
    for (const TablewareContainerStateInfo& info : tablewareContainerStateInfo) {
        // The first entry for the state wins. The objects of all entries go off before the chosen
        // ones come on, so an object listed under both the old and the new state ends up on. A
        // state without an entry leaves them all off and raises nothing.
        if (!found && info.state == state) found = &info;
        for (const Ref<Node>& object : info.activateObjects) {
            if (object) CommonUtility::SetObjectActive(*object, false);
        }
    }
    if (!found) return;
    for (const Ref<Node>& object : found->activateObjects) {
        if (object) CommonUtility::SetObjectActive(*object, true);
    }
    found->onActiveEvent.Raise();
}

// Works on the cuttables this container does not hold: with `ignore` set, foreign food passes
// through its colliders while its own food still rests on them.
void TablewareContainer::IgnoreCollisionForAllCookedObjects(bool ignore) {
    const std::vector<Ref<Cuttable>> cuttables = CuttablesController::Cuttables();
    for (const Ref<Cuttable>& cuttable : cuttables) {
        // The cuttable's body sits on its own node.
        if (!cuttable || std::ranges::any_of(_objects, [&](const Ref<Rigidbody>& held) {
                return held && &held->GetNode() == &cuttable->GetNode();
            })) {
            continue;
        }
        Collider* food = cuttable->CachedCollider();
        if (!food) continue;
        for (const Ref<Collider>& own : _containerColliders) {
            if (own) Physics::IgnoreCollision(*own, *food, ignore);
        }
    }
}

// The exit listener on this volume may belong to another container that is taking food from this
// one; it goes too.
void TablewareContainer::RemoveTriggerEventsListeners() {
    if (TriggerHandler* trigger = detectObjectsTriggerHandler) {
        trigger->onIngredientEnteredEvent.RemoveAll();
        trigger->onTriggerExitEvent.RemoveAll();
    }
}

void TablewareContainer::PutCookedObjectsInside(const std::vector<Rigidbody*>& objects) {
    for (Rigidbody* body : objects) {
        // Nulls and repeats are skipped, but kinematic bodies are accepted here, unlike in
        // `TryAdopt`.
        if (!body || Holds(body)) continue;
        _objects.emplace_back(body);
        if (objectParentTransform) body->GetNode().SetParent(objectParentTransform, true);
    }
}

void TablewareContainer::PutObjectsFromTablewareContainer(ITablewareContainer& tablewareContainer,
                                                          Callback onFinishCallback) {
    // Held weakly, because the listeners below can run after the giver has been destroyed; they
    // test it before use.
    const Ref<ITablewareContainer> giver = &tablewareContainer;
    giver->SetState(TablewareContainerState::Unloading);
    SetState(TablewareContainerState::Loading);

    // Shared by the leaving listener and the giver's own completion, so that the caller hears of the end once.
    auto unloaded = std::make_shared<bool>(false);
    auto finish = [giver, unloaded, onFinishCallback] {
        if (*unloaded) return;
        *unloaded = true;
        if (giver) {
            // Only the giver's exit listeners go. This container's enter listener and volume stay
            // on, so food still in the air is adopted even after the caller has heard of the end.
            if (TriggerHandler* volume = giver->DetectObjectsTriggerHandler()) volume->onTriggerExitEvent.RemoveAll();
        }
        Call(onFinishCallback);
    };

    if (TriggerHandler* volume = detectObjectsTriggerHandler) {
        volume->GetNode().SetActive(true);
        volume->onIngredientEnteredEvent.Add(this, [this, giver](TriggerHandler&, Collider& entering) {
            if (!TryAdopt(entering) || !giver) return;
            // Once food is adopted, the giver's colliders let it through, so the tilted giver
            // cannot push it about any more.
            for (const Ref<Collider>& own : giver->ContainerColliders()) {
                if (own) Physics::IgnoreCollision(*own, entering, true);
            }
        });
    }
    if (TriggerHandler* giverVolume = giver->DetectObjectsTriggerHandler()) {
        giverVolume->GetNode().SetActive(true);
        giverVolume->onTriggerExitEvent.Add(this, [this, giver, unloaded, finish](TriggerHandler&, Collider& leaving) {
            Rigidbody* body = leaving.AttachedRigidbody();
            if (!giver || !body || body->IsKinematic()) return;
            Bodies& given = giver->CookedObjects();
            // A body counts as gone when the first of its colliders leaves; later exits no longer
            // find it in the list. If the giver held nothing to begin with, no exit can finish the
            // handover and its own completion has to.
            auto held = std::ranges::find_if(given, [body](const Ref<Rigidbody>& b) { return b.Get() == body; });
            if (held == given.end()) return;
            given.erase(held);
            // Destroyed food is dropped before the empty test, or it would hold up the end. From
            // A, null, B, the exit of A leaves B, and the exit of B then finishes.
            std::erase_if(given, [](const Ref<Rigidbody>& b) { return !b; });
            if (given.empty() && !*unloaded) finish();
            // Loose until it falls into this container's volume, if it still does.
            if (!Holds(body) && _cachedLevel) body->GetNode().SetParent(&_cachedLevel->GetNode(), true);
        });
    }
    // Comes last: the tipping may report its end within the call, and the listeners must already
    // be there to see the food move.
    giver->UnloadCookedObjects(*this, finish);
}

void TablewareContainer::StartMove(TransformType transformType, Move move, const TranslateSettings& settings,
                                   Callback onFinishCallback) {
    // Ends a move still under way, whose callback then does not run. The new anchor is set before
    // `Position` is read, so the path starts at the anchor that will travel.
    StopAllRoutines();
    SetAnchorTransform(transformType);
    move.path.insert(move.path.begin(), Position());
    StartRoutine(MoveRoutine(std::move(move), settings, std::move(onFinishCallback)));
}

void TablewareContainer::TranslateTo(const Node& toTransform, TransformType transformType,
                                     const TranslateSettings& settings, Callback onFinishCallback) {
    StartMove(transformType, {{toTransform.Position()}, toTransform.Rotation(), true}, settings,
              std::move(onFinishCallback));
}

void TablewareContainer::TranslateTo(Vector3 toPosition, TransformType transformType, const TranslateSettings& settings,
                                     Callback onFinishCallback) {
    StartMove(transformType, {{toPosition}, {}, false}, settings, std::move(onFinishCallback));
}

void TablewareContainer::TranslateTo(const std::vector<Node*>& transitionTransforms, TransformType transformType,
                                     const TranslateSettings& settings, Callback onFinishCallback) {
    std::vector<Node*> points;
    for (Node* node : transitionTransforms) {
        if (node) points.push_back(node);
    }
    if (points.empty()) {
        // Nowhere to go: the move ends where it stands.
        StartMove(TransformType::Default, {{}, {}, false}, settings, std::move(onFinishCallback));
        return;
    }
    // `StartMove` puts the anchor's position in front, so one node gives two points and a line,
    // two nodes a quadratic curve and three a cubic one.
    Move move{{}, points.back()->Rotation(), true};
    for (size_t i = 0; i < points.size() && i < 3; ++i) move.path.push_back(points[i]->Position());
    StartMove(transformType, std::move(move), settings, std::move(onFinishCallback));
}

// Takes its arguments by value because the routine outlives the call that started it.
Routine TablewareContainer::MoveRoutine(Move move, TranslateSettings settings, Callback onFinishCallback) {
    const Quaternion startRotation = Rotation();
    const std::vector<Vector3>& p = move.path;
    auto apply = [&](float share) {
        // The clamp keeps a curve that overshoots from carrying the container past either end of
        // the path.
        const float a = Clamp01(settings.curve.Evaluate(share));
        Vector3 position = p.front();
        if (p.size() == 2) {
            position = p[0] + (p[1] - p[0]) * a;
        } else if (p.size() == 3) {
            position = Bezier::GetPoint(p[0], p[1], p[2], a);
        } else if (p.size() >= 4) {
            position = Bezier::GetPoint(p[0], p[1], p[2], p[3], a);
        }
        SetPosition(position);
        if (move.turns) SetRotation(Lerp(startRotation, move.targetRotation, a));
    };
    float timer = 0;
    while (true) {
        // Time is added before the test, so the first pass already moves. With a duration of 0.5
        // and frames of 0.2 the shares are 0.4, 0.8 and then 1; a zero duration goes straight to
        // the end without dividing.
        timer += Time::Delta();
        if (timer < settings.duration) {
            apply(timer / settings.duration);
            co_await NextFrame{};
            continue;
        }
        apply(1);
        // Reset before the callback, which may read the pose or start the next move.
        _anchorTransform = defaultTransform ? defaultTransform : Ref<Node>(&GetNode());
        Call(onFinishCallback);
        co_return;
    }
}

void TablewareContainer::Consume() {
    // Hides the parent node; the bodies stay in the held list.
    if (objectParentTransform) objectParentTransform->SetActive(false);
}

void TablewareContainer::AttachTray() {
    if (_tray) _tray->GetNode().SetParent(&GetNode(), true);
}

void TablewareContainer::DetachTray() {
    // The tray becomes a sibling of the container and keeps its world pose, so it stays behind
    // when the container moves.
    if (_tray) _tray->GetNode().SetParent(GetNode().Parent(), true);
}

}  // namespace julienne
