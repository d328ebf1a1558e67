/*
 * Turns taps into flights of pieces from the fridge to the scales and back. A tap is resolved by
 * what the hit collider hangs under: a stored piece or a box starts a spawn, a landed piece or the
 * tableware starts a return. Both run as per-frame routines that share the ingredient count, the
 * list of landed pieces and the registry of cuttables. The count changes when a flight or return
 * begins, and the mass factor follows it, while the target signal waits until no flight is left.
 */
#include "stations/fridge/IngredientsSpawnController.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraController.h"
#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "cutting/ParticleSystemAutoDestroy.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "foundation/pool/ObjectCreator.h"
#include "foundation/settings/GameLayers.h"
#include "foundation/util/Bezier.h"
#include "input/PlayerController.h"
#include "level/tableware/TablewareContainer.h"
#include "stations/fridge/Fridge.h"
#include "stations/fridge/FridgeContainer.h"
#include "stations/fridge/KitchenScalesContainer.h"

namespace julienne {

namespace {

bool Contains(const std::vector<Ref<Cuttable>>& list, const Cuttable* cuttable) {
    return std::any_of(list.begin(), list.end(), [cuttable](const Ref<Cuttable>& c) { return c.Get() == cuttable; });
}
}  // namespace

void IngredientsSpawnController::OnCreate() {
    // A controller assigned beforehand is kept; otherwise the first one found under the scene's
    // roots is used.
    if (!cameraController) {
        for (Node* root : Scene::Current().Roots()) {
            if (auto* found = root->GetInChildren<CameraController>(true)) {
                cameraController = found;
                break;
            }
        }
    }
    _currentIngredientsCount.Subscribe(this, [this](const int& count) { UpdateMassFactor(count); });
}

void IngredientsSpawnController::UpdateMassFactor(int count) {
    // Before `Initialize` the required count is 0: nothing is out, so the factor is 0 and never 0 / 0.
    if (_requiredIngredientsCount <= 0) {
        _massFactor.Set(count > 0 ? 1.0f : 0.0f);
        return;
    }
    // Clamped, so going over the required count still reads as 1. With 4 required, 3 pieces give
    // 0.75.
    _massFactor.Set(std::clamp(static_cast<float>(count) / static_cast<float>(_requiredIngredientsCount), 0.0f, 1.0f));
}

void IngredientsSpawnController::Initialize(Fridge* fridge, KitchenScalesContainer* scales, Node* parent,
                                            int requiredIngredientsCount) {
    _fridge = fridge;
    ingredientsContainer = scales;
    _parent = parent;
    _requiredIngredientsCount = requiredIngredientsCount;
    // The required count has changed but the ingredient count has not, so its subscription would
    // not refresh the factor. A required count of 0 makes the first piece taken enough to fill it.
    UpdateMassFactor(_currentIngredientsCount.Value());
    CuttablesController::Initialize();
}

void IngredientsSpawnController::StartInteraction() {
    if (_playerController) _playerController->AddListeners(std::vector<IInteractable*>{this});
}

void IngredientsSpawnController::StopInteraction() {
    if (_playerController) _playerController->RemoveListeners(std::vector<IInteractable*>{this});
}

void IngredientsSpawnController::OnDisable() {
    // Flights and returns end with the node; their counters must not stay raised.
    _returns.clear();
    _restoredScales.clear();
}

Camera* IngredientsSpawnController::CurrentCamera() const {
    // The controller's camera wins; the assigned one serves only when the controller or its
    // current camera is missing.
    if (const CameraController* controller = cameraController; controller && controller->CurrentCamera())
        return controller->CurrentCamera();
    return camera;
}

void IngredientsSpawnController::PointerDown(Vector3 /*position*/) {
    if (!_canSpawnIngredients.Value()) return;
    Camera* current = CurrentCamera();
    if (!current) return;
    // The ray uses the pointer's screen position, not the position passed in.
    const Ray ray = current->ScreenPointToRay(Input::PointerPosition());
    const std::optional<RaycastHit> hit =
        Physics::Raycast(ray, Physics::kMaxRayLength, GameLayers::ObstacleLayer() | GameLayers::ContainerLayer());
    if (!hit || !hit->collider) return;
    Tap(*hit->collider);
}

void IngredientsSpawnController::Tap(Collider& collider) {
    if (!_canSpawnIngredients.Value()) return;
    if (Cuttable* cuttable = collider.GetInParent<Cuttable>()) {
        // A stored piece still hangs under its box, while a picked one hangs under the common
        // parent. That parent must therefore not lie under a box, or landed pieces would be
        // spawned again instead of returned.
        if (FridgeContainer* container = cuttable->GetInParent<FridgeContainer>()) {
            Vector3 targetRotation;
            container->ProcessCuttableSpawn(*cuttable, _parent, targetRotation);
            StartSpawn(*cuttable, targetRotation);
        } else {
            ReturnToFridge(*cuttable);
        }
        return;
    }
    // A tap on the tableware takes back the piece that landed last. A return removes its piece
    // from the list as it begins, so repeated taps work backward through the earlier ones.
    if (collider.GetInParent<TablewareContainer>() && !_spawnedIngredients.empty()) {
        if (Cuttable* last = _spawnedIngredients.back()) ReturnToFridge(*last);
    }
    if (FridgeContainer* container = collider.GetInParent<FridgeContainer>()) {
        Cuttable* cuttable = nullptr;
        Vector3 targetRotation;
        // An emptied box yields nothing, and the tap has no effect.
        if (container->TrySpawnIngredient(_parent, cuttable, targetRotation) && cuttable)
            StartSpawn(*cuttable, targetRotation);
    }
}

void IngredientsSpawnController::StartSpawn(Cuttable& cuttable, Vector3 targetEulerAngles) {
    // A piece picked again while it grows back: its growth ends at the restored scale, so no two routines write it.
    if (auto it = _returns.find(&cuttable); it != _returns.end()) {
        _returns.erase(it);
        if (auto scale = _restoredScales.find(&cuttable); scale != _restoredScales.end()) {
            cuttable.GetNode().SetLocalScale(scale->second);
            _restoredScales.erase(scale);
        }
    }
    if (Rigidbody* body = cuttable.CachedRigidbody()) {
        body->SetDrag(objectsDrag);
        body->SetAngularDrag(objectsAngularDrag);
    }
    // The upper bound is the list's size, so this relies on Range leaving it out for integers; -1
    // stands for no animation and leads to direct placement.
    const int animation =
        ingredientSpawnAnimations.empty() ? -1 : Random::Range(0, static_cast<int>(ingredientSpawnAnimations.size()));
    Vector3 target = cuttable.GetNode().Position();
    // Without scales the target stays at the piece's present position.
    if (const KitchenScalesContainer* scales = ingredientsContainer)
        target = scales->GetIngredientTargetPosition(cuttable);
    StartRoutine(SpawnAnimationRoutine(&cuttable, target, Quaternion::Euler(targetEulerAngles), animation));
    // Tested after the routine is started, because the count goes up at the routine's head. While
    // the flag is false Tap ignores every tap, returns included.
    if (_currentIngredientsCount.Value() >= _requiredIngredientsCount) _canSpawnIngredients.Set(false);
    OnIngredientStartSpawn.Raise();
}

Routine IngredientsSpawnController::SpawnAnimationRoutine(Ref<Cuttable> ref, Vector3 target, Quaternion targetRotation,
                                                          int animation) {
    Cuttable* cuttable = ref;
    if (!cuttable) co_return;
    // Counted at take-off, so quick taps cannot take more pieces than required while earlier ones
    // are still in the air.
    _currentIngredientsCount.Set(_currentIngredientsCount.Value() + 1);
    ++_spawningIngredientsCount;
    cuttable->SetIsPhysical(false);
    // With its collider off, a piece in flight cannot be hit by a tap or knock into others.
    if (Collider* collider = cuttable->CachedCollider()) collider->SetEnabled(false);
    // Registered before the flight, since the stage scores the registered pieces even if it
    // finishes in mid-air.
    CuttablesController::Register(cuttable);

    Node& node = cuttable->GetNode();
    const Vector3 p0 = node.Position();
    const Quaternion startRotation = node.LocalRotation();
    const Vector3 startScale = node.LocalScale();
    // Cubic Bezier control points. Left as they are, with both inner points on the ends, they give
    // a straight path that eases in and out.
    Vector3 points[4] = {p0, p0, target, target};
    float duration = 0;
    if (animation >= 0) {
        const IngredientSpawnAnimation& shape = ingredientSpawnAnimations[static_cast<size_t>(animation)];
        duration = shape.duration;
        // Only the first two intermediate points are used, as the curve has just two inner ones;
        // further entries are ignored.
        for (size_t i = 0; i < 2 && i < shape.intermediatePointDatas.size(); ++i) {
            const CurvePointData& data = shape.intermediatePointDatas[i];
            // The factor places the point along the line from start to target, while the height is
            // an absolute y. From x = 0 to x = 2, a factor of 0.25 gives x = 0.5, and factors
            // outside 0 to 1 reach past the ends.
            const Vector3 along = LerpUnclamped(p0, target, data.positionFactor);
            points[i + 1] = {along.x, data.height, along.z};
        }
    }
    ingredientSpawnFeedback.Play();

    float elapsed = 0;
    Quaternion previousRotation = node.Rotation();
    float lastStep = 0;
    if (duration <= 0) {
        // Placed at the target in the frame of the tap.
        node.SetPosition(target).SetLocalRotation(targetRotation).SetLocalScale(cuttable->TargetLocalScale());
    }
    while (elapsed < duration) {
        co_await NextFrame{};
        // The piece may have been destroyed while the routine was suspended, so the reference is
        // read again before its node is touched.
        cuttable = ref;
        if (!cuttable) co_return;
        lastStep = Time::Delta();
        elapsed += lastStep;
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Kept from just before the last step, so the spin at landing can be worked out from that
        // step alone.
        previousRotation = node.Rotation();
        node.SetPosition(Bezier::GetPoint(points[0], points[1], points[2], points[3], t));
        node.SetLocalRotation(Lerp(startRotation, targetRotation, t));
        node.SetLocalScale(Lerp(startScale, cuttable->TargetLocalScale(), t));
    }

    cuttable->SetIsPhysical(true);
    if (Rigidbody* body = cuttable->CachedRigidbody()) {
        // The slope of a cubic Bezier at t = 1 is three times the last control point minus the one
        // before it. It is zero when the last two points coincide, as on the straight path.
        const Vector3 derivative = (points[3] - points[2]) * 3.0f;
        const Vector3 scale = GetNode().WorldScale();
        Vector3 velocity =
            GetNode().Rotation() * Vector3{derivative.x * scale.x, derivative.y * scale.y, derivative.z * scale.z};
        // The curve ends steeply; at its full speed a piece bounces off the board, so it keeps only the direction.
        if (velocity.Magnitude() > maxLandingSpeed) velocity = velocity.Normalized() * maxLandingSpeed;
        body->SetVelocity(velocity);
        Vector3 angular;
        // The last step's turn becomes radians per second: 9 degrees in 0.02 s gives about 7.85.
        // No step was taken on direct placement, which would mean dividing by zero, and a step
        // without any turn may have no usable axis.
        if (lastStep > 0) {
            float degrees = 0;
            Vector3 axis;
            (node.Rotation() * previousRotation.Inverse()).ToAngleAxis(degrees, axis);
            if (std::isfinite(degrees) && axis.SqrMagnitude() > 0) angular = axis * (degrees * kDegToRad / lastStep);
        }
        body->SetAngularVelocity(angular);
    }
    if (Collider* collider = cuttable->CachedCollider()) collider->SetEnabled(true);
    // Joins the list only on landing, so a piece in flight cannot be sent back, and the list's
    // order is the order of landing.
    _spawnedIngredients.push_back(cuttable);
    --_spawningIngredientsCount;
    // The factor already reads 1 while the last pieces are in the air. With two of them flying,
    // the first landing leaves one flight and stays silent; the second raises the signal.
    if (_spawningIngredientsCount <= 0 && _massFactor.Value() >= 1) OnTargetMassReached.Raise();
}

void IngredientsSpawnController::ReturnToFridge(Cuttable& cuttable) {
    // Rejects a piece that is still flying or already shrinking, so one piece cannot be returned
    // twice and lower the count twice.
    if (!Contains(_spawnedIngredients, &cuttable)) return;
    const Fridge* fridge = _fridge;
    // Found by the box's records, as the piece no longer hangs under its box.
    FridgeContainer* container = fridge ? fridge->FindIngredientContainer(cuttable) : nullptr;
    if (!container) return;
    Subscription& slot = _returns[&cuttable];
    RestartRoutine(slot, ReturnIngredientRoutine(&cuttable, container));
}

Routine IngredientsSpawnController::ReturnIngredientRoutine(Ref<Cuttable> ref, Ref<FridgeContainer> containerRef) {
    Cuttable* cuttable = ref;
    if (!cuttable) co_return;
    // Used only as a map key and never dereferenced.
    const Cuttable* key = cuttable;
    cuttable->SetIsPhysical(false);
    CuttablesController::Unregister(cuttable);
    // The list, the registry and the count all let go of the piece before the first wait, so it
    // stops counting the moment its return begins.
    std::erase_if(_spawnedIngredients, [cuttable](const Ref<Cuttable>& c) { return c.Get() == cuttable; });
    _currentIngredientsCount.Set(_currentIngredientsCount.Value() - 1);
    Node& node = cuttable->GetNode();
    const Vector3 startScale = node.LocalScale();
    PlayEffect(downscaleIngredientEffectTemplate, *cuttable);
    ingredientReturnFeedback.Play();

    float elapsed = 0;
    while (elapsed < downscaleIngredientDuration) {
        co_await NextFrame{};
        cuttable = ref;
        if (!cuttable) co_return;
        elapsed += Time::Delta();
        const float t = std::clamp(elapsed / downscaleIngredientDuration, 0.0f, 1.0f);
        // Unclamped, so the curve may overshoot and swell the piece before it shrinks.
        node.SetLocalScale(LerpUnclamped(startScale, Vector3::Zero(), downscaleIngredientCurve.Evaluate(t)));
    }

    FridgeContainer* container = containerRef;
    if (!container) co_return;
    // This also marks the piece available, so it can be picked again while it is still growing.
    container->ReturnIngredient(*cuttable);
    // Read after the return, when the box has put back the recorded scale; the one from before the
    // shrinking belongs to a different parent.
    const Vector3 endScale = node.LocalScale();
    // Lets StartSpawn finish the growth at once if the piece is taken before the loop below ends.
    _restoredScales[key] = endScale;
    node.SetLocalScale(Vector3::Zero());
    PlayEffect(upscaleIngredientEffectTemplate, *cuttable);

    elapsed = 0;
    while (elapsed < upscaleIngredientDuration) {
        co_await NextFrame{};
        cuttable = ref;
        if (!cuttable) co_return;
        elapsed += Time::Delta();
        const float t = std::clamp(elapsed / upscaleIngredientDuration, 0.0f, 1.0f);
        node.SetLocalScale(LerpUnclamped(Vector3::Zero(), endScale, upscaleIngredientCurve.Evaluate(t)));
    }
    // With no duration the loop never runs, and the piece would otherwise stay at zero scale.
    if (upscaleIngredientDuration <= 0) node.SetLocalScale(endScale);
    _restoredScales.erase(key);
}

void IngredientsSpawnController::PlayEffect(const Template& effect, Cuttable& cuttable) const {
    if (!effect) return;
    Node& node = cuttable.GetNode();
    // Parented beside the piece rather than under it, so the effect does not shrink along with it.
    Node* instance = ObjectCreator::CreateObject(effect, node.Parent(), true, true);
    if (!instance) return;
    instance->SetPosition(node.Position());
    if (auto* particles = instance->GetInChildren<ParticleSystem>(true)) {
        // Back to its pool once its particles are gone, rather than kept under the level.
        instance->GetOrAdd<ParticleSystemAutoDestroy>();
        particles->Play();
    }
}

}  // namespace julienne
