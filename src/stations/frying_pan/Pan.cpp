/*
 * Runs a frying pan from play to pouring: it shows the objects of its current state, tilts with
 * the joystick, tosses its food and at the end turns over to empty itself. Joystick drags only
 * build up a direction; the fixed update turns that into a tilt and eases the pan towards it.
 * _canRotate gates all of this tilting, while _canPlayerRotate gates just the player's share,
 * without which the pan levels itself. Unloading switches _canRotate off, because its routine
 * turns the same node.
 */
#include "stations/frying_pan/Pan.h"

#include <algorithm>

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "cutting/ParticleSystemAutoDestroy.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/TemplatePool.h"
#include "level/Level.h"
#include "level/tableware/DragEasing.h"
#include "stations/grill/Grill.h"

namespace julienne {

void Pan::OnCreate() {
    TablewareContainer::OnCreate();
    SetState(PanState::Default);
}

// The tilt is later applied on top of this rotation, so it has to be taken while the pan is still
// at rest.
void Pan::OnStart() {
    if (idleAnimationRotateRoot) _startRotation = idleAnimationRotateRoot->Rotation();
}

void Pan::OnDestroy() {
    if (panTrigger) {
        panTrigger->onIngredientEnteredEvent.RemoveAll();
        panTrigger->onTriggerExitEvent.RemoveAll();
    }
    TablewareContainer::OnDestroy();
}

// Forgets the drag so far, so control handed back later starts from level. While the player is
// barred the pan still eases upright, unlike after StopInteract, which leaves it at the angle it
// had.
void Pan::SetCanPlayerRotate(bool canRotate) {
    _canPlayerRotate = canRotate;
    _lastOffset = {};
    _moveDirection = {};
}

void Pan::StartInteract() {
    _canPlayerRotate = true;
    _canRotate = true;
}

void Pan::StopInteract() {
    _canPlayerRotate = false;
    _canRotate = false;
    StopGrill();
}

void Pan::StartGrill() {
    if (grill) grill->StartGrill();
}

void Pan::StopGrill() {
    if (grill) grill->StopGrill();
}

void Pan::SetState(PanState state) {
    _currentState = state;
    // Everything listed goes off before the chosen state's objects go on, so an object shared by
    // two states ends up on. A state without an entry leaves all listed objects off.
    for (const PanStateInfo& info : panStatesInfos) {
        for (const Ref<Node>& object : info.activateObjects) {
            if (object) object->SetActive(false);
        }
    }
    const auto found = std::ranges::find(panStatesInfos, state, &PanStateInfo::state);
    if (found == panStatesInfos.end()) return;
    for (const Ref<Node>& object : found->activateObjects) {
        if (object) object->SetActive(true);
    }
}

std::vector<Rigidbody*> Pan::LooseFood() {
    if (looseFood) return looseFood();
    std::vector<Rigidbody*> bodies;
    // Every live piece of the level; food that is not a cut piece counts by what the pan holds.
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        if (Rigidbody* body = piece ? piece->CachedRigidbody() : nullptr) bodies.push_back(body);
    }
    if (!bodies.empty()) return bodies;
    for (const Ref<Rigidbody>& body : CookedObjects()) {
        if (body) bodies.push_back(body);
    }
    return bodies;
}

// Picks food lying in a ring around the rim and slides it inside. With panRadius 10 the ring runs
// from 9 to 14 units out and from 2.5 to 12 above the pan's position. Kinematic bodies are passed
// over, since something else is moving them.
void Pan::GatherStrays() {
    const Vector3 middle = GetNode().Position();
    for (Rigidbody* body : LooseFood()) {
        if (!body || body->IsKinematic() || !body->GetNode().ActiveInHierarchy()) continue;
        // Where the piece lies, not the whole food's pivot that a cut piece keeps.
        const Vector3 offset = body->WorldCenterOfMass() - middle;
        const Vector2 flat{offset.x, offset.z};
        const float distance = flat.Magnitude();
        // Above the rim, over the guard or just inside it: resting there, it would meet the lid.
        if (offset.y < 2.5f || offset.y > 12 || distance < panRadius - 1 || distance > panRadius + 4) continue;
        // Scales the offset to 0.45 of the radius, keeping its direction: with panRadius 10, a
        // piece 12 units out lands 4.5 units from the middle.
        const Vector2 inward = flat * (0.45f * panRadius / distance);
        _slides.Add(StartRoutine(SlideInRoutine(body, middle + Vector3{inward.x, 2.0f, inward.y})));
    }
}

Routine Pan::SlideInRoutine(Ref<Rigidbody> body, Vector3 to) {
    if (!body) co_return;
    // Kinematic for the ride, so that gravity and the rim can't work against the positions set
    // here. The body is checked again after each wait, as it may be gone by then.
    body->SetKinematic(true);
    const Vector3 from = body->GetNode().Position();
    constexpr float kSeconds = 0.3f;
    for (float elapsed = 0; elapsed < kSeconds && body; elapsed += Time::Delta()) {
        body->GetNode().SetPosition(Lerp(from, to, SmoothStep(0, 1, elapsed / kSeconds)));
        co_await NextFrame{};
    }
    if (!body) co_return;
    // The loop ends before its last step reaches the target, so the exact position is set here.
    // Speeds are then cleared for the piece to drop from rest.
    body->GetNode().SetPosition(to);
    body->SetKinematic(false);
    body->SetVelocity({});
    body->SetAngularVelocity({});
    body->WakeUp();
}

void Pan::SetObjectsDrag() {
    _dragRoutines.Clear();
    for (Rigidbody* body : LooseFood()) {
        // Drawn in this order for each body in turn.
        const float drag = objectsDrag.Random();
        // Stays a statement of its own: C++ leaves the evaluation order of function arguments
        // open, so drawing both values inside the call could swap them.
        const float angularDrag = objectsAngularDrag.Random();
        _dragRoutines.Add(StartRoutine(EaseDrag(body, drag, angularDrag, changeDragCurve, changeDragDuration)));
    }
}

// Reads the drag relative to the camera. Only the horizontal part of its forward axis counts in
// the tilt: with a camera pitched 60 degrees down, a full forward drag gives half of
// maxTiltDegrees.
void Pan::OnFixedUpdate() {
    if (!_canRotate) return;
    Vector3 direction;
    if (const Camera* camera = Camera::Main()) {
        const Node& view = camera->GetNode();
        direction = view.Right() * _moveDirection.x + view.Forward() * _moveDirection.y;
    }
    // Up has no x or z, so TargetTilt turns it into no tilt and the pan eases back to its start
    // rotation.
    if (direction == Vector3{} || !_canPlayerRotate) direction = Vector3::Up();
    SetRotation(direction);
}

// With maxTiltDegrees 20, a direction of x = 1 rolls by -20 degrees about z, and z = 0.5 pitches
// by 10 about x.
Quaternion Pan::TargetTilt(Vector3 direction) const {
    return Quaternion::Euler(maxTiltDegrees * direction.z, 0, -maxTiltDegrees * direction.x);
}

void Pan::SetRotation(Vector3 direction) {
    if (!_canRotate) return;
    const Quaternion tilt = TargetTilt(direction);
    const float step = Time::kFixedStep;
    // Each step closes a fixed share of the remaining gap, so the pan slows as it nears the
    // target. Blending quaternions shortens them, hence the normalising.
    if (idleAnimationRotateRoot) {
        idleAnimationRotateRoot->SetRotation(
            Lerp(idleAnimationRotateRoot->Rotation(), _startRotation * tilt, 5 * step).Normalized());
    }
    // Leans the opposite way at a fifth of the pan's pace. It has no stored start rotation, so
    // with the pan level it settles at no rotation at all.
    if (levelTransform) {
        levelTransform->SetRotation(Lerp(levelTransform->Rotation(), tilt.Inverse(), step).Normalized());
    }
}

// Tosses the cooked objects, using just the upper ends of pushForce and torque. Food near the grip
// is pushed mostly forward, food at the far rim mostly up: with panRadius 10, a piece 5 units from
// the grip has k = 0.25, so a quarter of the budget lifts it and three quarters drive it forward.
void Pan::ApplyForceToObjects(Vector3 /*force*/, MinMaxFloat pushForce, MinMaxFloat /*pushTilt*/) {
    if (!panGrip || !panViewTransform) return;
    const float budget = pushForce.max;
    const float turn = torque.max;
    const Vector3 up = Vector3::Up();
    const Vector3 grip = panGrip->Position();
    const Vector3 forward = (panViewTransform->Position() - grip).Normalized();
    const Vector3 axis = -Cross(up, forward).Normalized();
    for (const Ref<Rigidbody>& body : CookedObjects()) {
        if (!body) continue;
        const float distance = Distance(body->GetNode().Position(), grip);
        // A zero radius puts every piece at the far rim rather than dividing by zero.
        const float k = panRadius > 0 ? Clamp01(distance / (2 * panRadius)) : 1.0f;
        const float mass = body->Mass();
        body->SetMaxAngularVelocity(maxObjectsAngularVelocity);
        body->AddTorque(axis * (k * turn * mass), ForceMode::Impulse);
        // An impulse is divided by mass to give speed, so multiplying by mass makes light and
        // heavy pieces fly alike.
        body->AddForce(up * (k * budget * mass) + forward * ((1 - k) * budget * mass), ForceMode::Impulse);
    }
}

void Pan::TriggerSetActive(bool active) {
    if (panTrigger) panTrigger->GetNode().SetActive(active);
}

void Pan::FreeObjects() {
    TriggerSetActive(false);
    Level* level = CachedLevel();
    for (const Ref<Rigidbody>& body : CookedObjects()) {
        if (!body) continue;
        body->GetNode().SetLayer("Obstacle");
        body->GetNode().SetParent(level ? &level->GetNode() : nullptr, true);
    }
    // Comes last, because the loop above walks this same list.
    RemoveCookedObjects();
}

void Pan::JoystickPointerDown(Vector3 /*position*/) {}

// Adds only the change since the last call. Clamping the sum leaves no dead zone: from 0.8, a move
// of 0.4 stops at 1, and moving back by 0.1 gives 0.9 at once.
void Pan::JoystickDrag(Vector2 joystick) {
    _moveDirection = {std::clamp(_moveDirection.x + joystick.x - _lastOffset.x, -1.0f, 1.0f),
                      std::clamp(_moveDirection.y + joystick.y - _lastOffset.y, -1.0f, 1.0f)};
    _lastOffset = joystick;
}

// The direction is kept, so the pan holds its tilt after release and the next touch carries on
// from there.
void Pan::JoystickPointerUp(Vector3 /*joystick*/) { _lastOffset = {}; }

void Pan::UnloadCookedObjects(ITablewareContainer& /*tablewareContainer*/, Callback onFinishCallback) {
    if (panTrigger) panTrigger->GetNode().SetActive(false);
    // The frying state's objects (a lid that keeps tossed food in) must not hold the food back now.
    SetState(PanState::Unloading);
    // Otherwise the fixed update would keep pulling the pan towards its tilt while the routine
    // turns it over.
    _canRotate = false;
    if (TriggerHandler* detect = DetectObjectsTriggerHandler()) {
        detect->GetNode().SetActive(true);
        _unloadExit = detect->onTriggerExitEvent.Add(
            this, [this](TriggerHandler&, Collider& other) { PlayUnloadParticles(other); });
    }
    RestartRoutine(_unload, UnloadRoutine(std::move(onFinishCallback)));
}

void Pan::PlayUnloadParticles(Collider& other) {
    Rigidbody* body = other.AttachedRigidbody();
    if (!body || body->IsKinematic() || !unloadParticleSystem) return;
    PoolManager* pools = PoolManager::Instance();
    TemplatePool* pool = pools ? pools->GetTemplatePool("unloadParticles", {unloadParticleSystem}) : nullptr;
    Node* effect = pool ? pool->Pop(nullptr) : nullptr;
    if (!effect) return;
    // An effect without particles is left as it came.
    ParticleSystem* particles = effect->GetInChildren<ParticleSystem>(true);
    if (!particles) return;
    // A pooled effect may come back with this component already on it, so it is added only when
    // absent.
    effect->GetOrAdd<ParticleSystemAutoDestroy>();
    // Parented to the piece, so the effect follows it down.
    effect->SetParent(&body->GetNode(), true);
    effect->SetPosition(body->GetNode().Position());
    particles->Play();
}

Routine Pan::UnloadRoutine(Callback onFinishCallback) {
    // Turns the pan over its front rim about the grip, and holds it there while the food falls out.
    Node* root = idleAnimationRotateRoot ? idleAnimationRotateRoot.Get() : &GetNode();
    const Quaternion from = root->LocalRotation();
    // Multiplied on the right, the turn is about the node's own x axis and starts from whatever
    // tilt play left.
    const Quaternion to = from * Quaternion::Euler(unloadTiltDegrees, 0, 0);
    const float duration = std::max(unloadDuration, 0.01f);
    for (const Ref<Rigidbody>& body : CookedObjects()) {
        // A sleeping body may not react when the pan turns away beneath it.
        if (body) body->WakeUp();
    }
    float elapsed = 0;
    while (elapsed < duration) {
        root->SetLocalRotation(Slerp(from, to, SmoothStep(0, 1, elapsed / duration)));
        co_await NextFrame{};
        elapsed += Time::Delta();
    }
    root->SetLocalRotation(to);
    // The callback therefore comes 1.2 seconds after the turn: 2 seconds in all for an
    // unloadDuration of 0.8.
    co_await WaitSeconds{1.2f};
    for (Rigidbody* body : LooseFood()) body->WakeUp();
    // Called before the pan rights itself, so the caller needn't wait for the last 0.4 seconds.
    if (onFinishCallback) onFinishCallback();
    // Empty now: back upright while it leaves.
    elapsed = 0;
    while (elapsed < 0.4f) {
        root->SetLocalRotation(Slerp(to, from, SmoothStep(0, 1, elapsed / 0.4f)));
        co_await NextFrame{};
        elapsed += Time::Delta();
    }
    root->SetLocalRotation(from);
}

}  // namespace julienne
