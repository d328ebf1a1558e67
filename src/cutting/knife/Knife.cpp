/*
 * Turns pointer input into chopping or sweeping, according to the behaviour type set from outside.
 * In Cut, a press lowers the knife and starts a repeating timer; each tick orders a stroke, and
 * the cutter's event comes back to count it and perhaps raise the rage level. In Clean, the frame
 * update sorts the food into layers by its side of the blade and lifts or lowers the knife by the
 * drag. Rage levels and cleaning settings alike go through `SetNewRageSettings`, which keeps
 * animation speed, timer and blade angle in step.
 */
#include "cutting/knife/Knife.h"

#include <cmath>

#include "camera/CameraController.h"
#include "cutting/CuttablesController.h"
#include "cutting/cutters/TirggerCutter.h"
#include "cutting/hull/FastHull.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "foundation/physics/CollisionHandler.h"
#include "foundation/settings/GameLayers.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/tween/MTweenAnimation.h"
#include "input/movers/Mover.h"
#include "input/movers/MoverPosition.h"
#include "level/hands/HandPlace.h"

namespace julienne {
namespace {

constexpr float kDefaultAnimationTime = 0.2f;

}  // namespace

// The source must be a `Knife`, as the cast is unchecked. References go through the map and
// settings are taken by value, while run-time state such as the timer, the rage index and the
// current mover is not taken over.
void Knife::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const Knife&>(source);
    physicsBoxCollider = map(other.physicsBoxCollider);
    physicsBoxColliderBack = map(other.physicsBoxColliderBack);
    physicsBoxColliderForward = map(other.physicsBoxColliderForward);
    cleanSettings = other.cleanSettings;
    rotateTransform = map(other.rotateTransform);
    moveAnimation = map(other.moveAnimation);
    cutAnimation = map(other.cutAnimation);
    cutter = map(other.cutter);
    smallestValidLength = other.smallestValidLength;
    smallestValidRatio = other.smallestValidRatio;
    moveToCleanBoardTransformSettings = other.moveToCleanBoardTransformSettings;
    forwardCuttableLayerName = other.forwardCuttableLayerName;
    backwardCuttableLayerName = other.backwardCuttableLayerName;
    defaultCuttableLayerName = other.defaultCuttableLayerName;
    collisionHandler = map(other.collisionHandler);
    handPlace = map(other.handPlace);
    showKnifeMoveVelocity = other.showKnifeMoveVelocity;
    showKnifeMoveAnimationCurve = other.showKnifeMoveAnimationCurve;
}

// Works on a copy, so the shared settings stay as they were loaded. The test is written as "not
// greater than zero" to catch NaN as well. `SetNewRageSettings` divides by the time and
// dereferences the curve without checks of its own, relying on this.
RageSettings Knife::Sound(const RageSettings& settings) {
    RageSettings sound = settings;
    // A remote level may come without these; chop at the default beat and turn evenly instead of stopping dead.
    if (!(sound.animationTime > 0)) sound.animationTime = kDefaultAnimationTime;
    if (!sound.rotateCurve) sound.rotateCurve = Curve::Linear();
    return sound;
}

const std::vector<RageSettings>& Knife::RageLevels() const {
    return GameSettings::Instance().knifeRageSettings.rageSettings;
}

void Knife::OnCreate() {
    const std::vector<RageSettings>& levels = RageLevels();
    if (levels.empty()) {
        Log::Error("The knife has no rage levels");
    } else {
        _currentRageIndex = 0;
        SetNewRageSettings(levels.front());
    }
    const GameSettings& settings = GameSettings::Instance();
    for (Mover* mover : GetNode().GetAllInChildren<Mover>(true)) mover->SetMover(settings.knifeCutMoveType);
    for (MoverPosition* mover : GetNode().GetAllInChildren<MoverPosition>(true))
        mover->SetMover(settings.knifeCleanMoveType);
    // No mover is enabled until `SetKnifeBehaviorType` picks one.
    DisableMovers();
    // Owned by the knife, so that a destroyed knife leaves the cutters' event.
    TirggerCutter::OnCut.Add(this, [this](TirggerCutter* by) { TriggerCutterOnOnCut(by); });
    if (MTweenAnimation* move = moveAnimation) {
        // The chop hangs on the move animation's end state, not on the press itself. The mode is
        // checked because cleaning lowers the knife with the same animation.
        move->OnSetEndState().Add(this, [this] {
            if (_currentKnifeBehaviorType == KnifeBehaviorType::Cut)
                if (MTweenAnimation* chop = cutAnimation) chop->PlayForward();
        });
    }
    // The limits belong to no single knife: the one created last decides them for all.
    Cleavix::FastHull::Limits() = {smallestValidLength, smallestValidRatio};
    _cutPlane = Plane(Vector3::Up(), Vector3());
    _cameraController = Node::FindInScene<CameraController>();
    // A negative lookup result becomes layer 0, so the index handed to `SetLayer` is never
    // negative.
    forwardCuttableLayer = std::max(Layers::Find(forwardCuttableLayerName), 0);
    backwardCuttableLayer = std::max(Layers::Find(backwardCuttableLayerName), 0);
    defaultCuttableLayer = std::max(Layers::Find(defaultCuttableLayerName), 0);
}

void Knife::OnDestroy() {
    onCutObjectEvent.RemoveAll();
    // Clears the handler's whole event, whoever subscribed to it.
    if (CollisionHandler* handler = collisionHandler) handler->onCollisionEnterEvent.RemoveAll();
}

void Knife::DisableMovers() {
    for (IMover* mover : GetNode().GetAllInChildren<IMover>(true)) mover->SetEnable(false);
}

void Knife::SetBladeCollidersOn(bool on) {
    for (BoxCollider* collider :
         {physicsBoxCollider.Get(), physicsBoxColliderBack.Get(), physicsBoxColliderForward.Get()})
        if (collider) collider->SetEnabled(on);
}

// With a chop of duration 1 and an animation time of 0.2, the time scale is 5 and the beat 2 * 1 /
// 5 = 0.4 seconds. Without a usable animation the fallback gives 2 * 0.2, the same 0.4. A chop of
// zero length also falls back, so it cannot produce a beat of zero.
float Knife::CutPeriod() const {
    if (const MTweenAnimation* chop = cutAnimation; chop && chop->TimeScale() > 0) {
        const float period = 2 * chop->Duration() / chop->TimeScale();
        if (period > 0) return period;
    }
    return 2 * _currentRageSettings.animationTime;
}

// Stopping first leaves a single timer however often this is called. The period is read only here,
// so a change of speed needs a restart to be felt.
void Knife::StartCutTimer() {
    StopCutTimer();
    _cutDisposable = Timer::Every(this, CutPeriod(), [this] { Cut(); });
}

void Knife::PointerDown(Vector3 position) {
    // In Clean this flag alone sets `OnUpdate` to work; the timer belongs to Cut.
    _isPointerDown = true;
    MoveDown();
    if (_currentMover) _currentMover->PointerDown(position);
    if (_currentKnifeBehaviorType == KnifeBehaviorType::Cut) StartCutTimer();
}

void Knife::Drag(Vector3 position) {
    if (_currentMover) _currentMover->Drag(position);
}

void Knife::PointerUp(Vector3 position) {
    _isPointerDown = false;
    MoveUp();
    StopCutTimer();
    if (_currentMover) _currentMover->PointerUp(position);
}

void Knife::MoveUp() {
    // Cleaning calls this every frame while the knife is drawn away, so the state check keeps the
    // lift from starting over each time.
    if (MTweenAnimation* move = moveAnimation; move && move->CurrentState() != MTweenState::PlayedBackward)
        move->PlayBackward();
    if (MTweenAnimation* chop = cutAnimation; chop && chop->CurrentState() != MTweenState::Pause) {
        const float cycle = chop->TimeScale() > 0 ? chop->Duration() / chop->TimeScale() : 0;
        // Folds the time run so far into one cycle, so that playing backwards covers less than a
        // full chop. At duration 1 and time scale 5 a cycle is 0.2, and a time of 0.5 becomes 0.1.
        // A cycle of zero is skipped, as `fmod` by zero gives NaN.
        if (cycle > 0) chop->SetTime(std::fmod(chop->CurrentTime(), cycle));
        chop->PlayBackward();
    }
}

void Knife::MoveDown() {
    if (MTweenAnimation* move = moveAnimation; move && move->CurrentState() != MTweenState::PlayedForward)
        move->PlayForward();
}

void Knife::Cut() {
    TirggerCutter* blade = cutter;
    if (!blade) return;
    // The cutter's callback may run after the knife is gone; the handle can be tested then, where
    // a captured `this` would dangle.
    const Ref<Knife> self(this);
    blade->Cut(_currentRageSettings.pushForce, 0, [self](bool cutAny, const CuttableList& pieces) {
        if (self && cutAny) self->onCutObjectEvent.Raise(pieces);
    });
}

void Knife::SetNewRageSettings(const RageSettings& settings) {
    _currentRageSettings = Sound(settings);
    // Must come before the timer restarts, because `CutPeriod` reads the time scale. An animation
    // time of 0.2 gives a scale of 5, and 0.1 gives 10.
    if (MTweenAnimation* chop = cutAnimation) chop->SetTimeScale(1 / _currentRageSettings.animationTime);
    // Only a running timer is restarted; an idle knife waits for the next press.
    if (IsChopping()) StartCutTimer();
    // Ends the previous turn first, or two routines would write the same rotation. The new turn
    // starts from the angle reached so far.
    _rotateRoutine.Dispose();
    if (rotateTransform)
        _rotateRoutine =
            StartRoutine(RotateRoutine(Quaternion::Euler({0, _currentRageSettings.yAxisRotationAngle, 0}),
                                       _currentRageSettings.rotateDuration, *_currentRageSettings.rotateCurve));
}

// Takes its arguments by value, since it runs on over later frames while `_currentRageSettings`
// may be replaced.
Routine Knife::RotateRoutine(Quaternion target, float duration, Curve curve) {
    const Quaternion start = rotateTransform->LocalRotation();
    for (float t = 0; t < duration; t += Time::Delta()) {
        rotateTransform->SetLocalRotation(Lerp(start, target, curve.Evaluate(t / duration)));
        co_await NextFrame{};
        // The node may have been destroyed while the routine was waiting.
        if (!rotateTransform) co_return;
    }
    // Lands exactly on the target whatever the curve gives at its end; a duration of zero skips
    // the loop and comes straight here.
    rotateTransform->SetLocalRotation(target);
}

void Knife::TriggerCutterOnOnCut(TirggerCutter* by) {
    // The event is shared by all cutters, so strokes of other blades are ignored.
    if (by != cutter.Get()) return;
    ++_cutCounter;
    const std::vector<RageSettings>& levels = RageLevels();
    if (_currentRageIndex < 0 || _currentKnifeBehaviorType != KnifeBehaviorType::Cut) return;
    // With a threshold of 5 the fifth stroke passes, clears the count and moves from level 0 to 1.
    // At the last level the count still clears, but the settings stay.
    if (_cutCounter < _currentRageSettings.cutCountToNextRage) return;
    _cutCounter = 0;
    if (_currentRageIndex + 1 < static_cast<int>(levels.size())) {
        ++_currentRageIndex;
        SetNewRageSettings(levels[_currentRageIndex]);
    }
}

void Knife::SetKnifeBehaviorType(KnifeBehaviorType type) {
    // Has to be worked out before the type is overwritten on the next line.
    const bool leavesCut = _currentKnifeBehaviorType == KnifeBehaviorType::Cut && type != KnifeBehaviorType::Cut;
    _currentKnifeBehaviorType = type;
    DisableMovers();
    // A blade still armed from an empty stroke must cut nothing once chopping is over.
    if (leavesCut)
        if (TirggerCutter* blade = cutter) blade->Disarm();
    switch (type) {
        case KnifeBehaviorType::Clean:
            _currentMover = GetInChildren<MoverPosition>(true);
            if (_currentMover) _currentMover->SetEnable(true);
            SetBladeCollidersOn(false);
            // Stopped before the new settings are applied, since `SetNewRageSettings` would
            // restart a running timer.
            StopCutTimer();
            // A negative index keeps `TriggerCutterOnOnCut` from raising the rage.
            _currentRageIndex = -1;
            SetNewRageSettings(cleanSettings);
            break;
        case KnifeBehaviorType::Cut:
            _currentMover = GetInChildren<Mover>(true);
            if (_currentMover) _currentMover->SetEnable(true);
            SetBladeCollidersOn(false);
            if (!RageLevels().empty()) {
                // Entering Cut begins again at the first level, whatever was reached before.
                _currentRageIndex = 0;
                SetNewRageSettings(RageLevels().front());
            }
            break;
        case KnifeBehaviorType::None:
            // `_currentMover` is kept, so pointer calls still reach the last mover, though it is
            // disabled.
            SetBladeCollidersOn(false);
            StopCutTimer();
            break;
    }
}

void Knife::OnUpdate() {
    if (_currentKnifeBehaviorType != KnifeBehaviorType::Clean || !_isPointerDown) return;
    if (const BoxCollider* main = physicsBoxCollider)
        _cutPlane = Plane(main->GetNode().Forward(), main->GetNode().Position());
    const int frying = GameLayers::FryingPlaneObjectsRealLayer();
    // Walks a copy of the list, so a change to the controller's own list during the loop cannot
    // invalidate the iteration.
    for (const Ref<Cuttable>& cuttable : std::vector<Ref<Cuttable>>(CuttablesController::Cuttables())) {
        if (!cuttable || cuttable->GetNode().Layer() == frying) continue;
        // The middle of the food decides, not its origin. With the blade at z = 0 facing +z, a
        // centre at z = 1 goes to the forward layer and one at z = -1 to the backward layer.
        cuttable->GetNode().SetLayer(_cutPlane.GetSide(cuttable->Center()) ? forwardCuttableLayer
                                                                           : backwardCuttableLayer);
    }
    Vector3 delta = _currentMover ? _currentMover->InputDelta() : Vector3();
    delta.y = 0;
    Vector3 camera;
    if (const CameraController* controller = _cameraController)
        if (const Camera* current = controller->CurrentCamera()) camera = current->GetNode().Forward();
    // Both vectors are flattened, so the camera's tilt plays no part: a forward of (0, -0.7, 0.7)
    // counts as (0, 0, 0.7), and a drag of (0, 0, 1) gives 0.7 and lifts the knife.
    camera.y = 0;
    // The blade pushes only while drawn towards the player.
    if (Dot(delta, camera) > 0) {
        MoveUp();
        SetBladeCollidersOn(false);
    } else {
        // A product of zero lands here too, so a pointer held still, or no camera, keeps the blade
        // down and pushing.
        MoveDown();
        SetBladeCollidersOn(true);
    }
}

// The target's position is read once, so a target that moves later is not followed. Six units at a
// speed of 3 take 2 seconds.
void Knife::MoveKnifeToCutSpace(const Node& target, Callback onArrived) {
    const Vector3 to = target.Position();
    const float distance = Distance(GetNode().Position(), to);
    // A speed of zero would never arrive.
    const float duration = showKnifeMoveVelocity > 0 ? distance / showKnifeMoveVelocity : 0;
    _moveKnifeRoutine.Dispose();
    _moveKnifeRoutine = StartRoutine(MoveRoutine(to, duration, showKnifeMoveAnimationCurve, std::move(onArrived)));
}

Routine Knife::MoveRoutine(Vector3 target, float duration, Curve curve, Callback onArrived) {
    const Vector3 start = GetNode().Position();
    for (float t = 0; t < duration; t += Time::Delta()) {
        GetNode().SetPosition(Lerp(start, target, curve.Evaluate(t / duration)));
        co_await NextFrame{};
    }
    // The curve's last value decides where the knife rests: from 0 to 10, a curve ending at 0.9
    // stops at 9. A duration of zero comes straight here, and the callback still runs.
    GetNode().SetPosition(LerpUnclamped(start, target, curve.Evaluate(1)));
    if (onArrived) onArrived();
}

void Knife::MoveKnifeToCleanTransform(const Node& target, Callback onArrived) {
    // Comes first, because `SetNewRageSettings` below starts the blade's turn as a routine, which
    // a later stop would end.
    StopAllRoutines();
    StopCutTimer();
    _currentRageIndex = -1;
    SetNewRageSettings(cleanSettings);
    const float distance = Distance(GetNode().Position(), target.Position());
    const float velocity = moveToCleanBoardTransformSettings.velocity;
    const float duration = velocity > 0 ? distance / velocity : 0;
    // The time comes from the world distance, but the target's local pose is applied in the space
    // of the knife's own parent. The two poses coincide only when both parents share the same
    // frame.
    StartRoutine(MoveLocalRoutine(target.LocalPosition(), target.LocalRotation(), duration,
                                  moveToCleanBoardTransformSettings.curve, std::move(onArrived)));
}

Routine Knife::MoveLocalRoutine(Vector3 position, Quaternion rotation, float duration, Curve curve,
                                Callback onArrived) {
    const Vector3 startPosition = GetNode().LocalPosition();
    const Quaternion startRotation = GetNode().LocalRotation();
    for (float t = 0; t < duration; t += Time::Delta()) {
        // One eased value drives position and rotation, so both finish together.
        const float k = curve.Evaluate(t / duration);
        GetNode().SetLocalPosition(Lerp(startPosition, position, k));
        GetNode().SetLocalRotation(Lerp(startRotation, rotation, k));
        co_await NextFrame{};
    }
    const float k = curve.Evaluate(1);
    GetNode().SetLocalPosition(LerpUnclamped(startPosition, position, k));
    GetNode().SetLocalRotation(LerpUnclamped(startRotation, rotation, k));
    if (onArrived) onArrived();
}

}  // namespace julienne
