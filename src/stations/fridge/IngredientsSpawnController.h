#pragma once

#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "foundation/audio/Feedback.h"
#include "input/IInteractable.h"

namespace julienne {

class Camera;
class CameraController;
class Cuttable;
class Fridge;
class FridgeContainer;
class Collider;
class KitchenScalesContainer;
class PlayerController;

/// Turns the fridge stage's taps into flights: a tap on a box or on a piece in a box flies a piece onto the scales;
/// a tap on a landed piece, or on the scales' container (the last one landed), shrinks it back into its box. It counts
/// the pieces that are out, stops taking taps once the required number is out, and says when all have landed.
class IngredientsSpawnController : public Component, public IInteractable {
public:
    struct CurvePointData {
        /// World height.
        float height = 0;
        /// Where the point lies between start and target.
        float positionFactor = 0;
    };
    struct IngredientSpawnAnimation {
        /// Exactly two entries; the flight is a cubic curve through start, these and the target.
        std::vector<CurvePointData> intermediatePointDatas;
        Curve scaleCurve = Curve::Linear();
        /// Seconds; 0 or less places the piece at once.
        float duration = 0.5f;
    };

    /// Raised when any controller starts a flight.
    static inline Event<> OnIngredientStartSpawn;

    std::vector<IngredientSpawnAnimation> ingredientSpawnAnimations;
    /// The fastest a piece leaves its flight, world units a second; faster landings bounce off the target.
    float maxLandingSpeed = 6;
    float objectsDrag = 0.5f;
    float objectsAngularDrag = 4;
    Curve downscaleIngredientCurve = Curve::Linear();
    float downscaleIngredientDuration = 0.15f;
    Template downscaleIngredientEffectTemplate;
    Curve upscaleIngredientCurve = Curve::Linear();
    float upscaleIngredientDuration = 0.2f;
    Template upscaleIngredientEffectTemplate;
    Feedback ingredientSpawnFeedback;
    Feedback ingredientReturnFeedback;
    Ref<KitchenScalesContainer> ingredientsContainer;
    /// Found in the scene when the controller is created; tests may set it.
    Ref<CameraController> cameraController;
    /// Used when there is no camera controller.
    Ref<Camera> camera;

    Event<> OnTargetMassReached;

    const Observable<int>& CurrentIngredientsCount() const { return _currentIngredientsCount; }
    const Observable<float>& MassFactor() const { return _massFactor; }
    const Observable<bool>& CanSpawnIngredients() const { return _canSpawnIngredients; }
    const std::vector<Ref<Cuttable>>& SpawnedIngredients() const { return _spawnedIngredients; }
    int SpawningIngredientsCount() const { return _spawningIngredientsCount; }

    /// Empties the registry of live ingredients: from then on it holds exactly the pieces out of the fridge.
    void Initialize(Fridge* fridge, KitchenScalesContainer* scales, Node* parent, int requiredIngredientsCount);
    void SetPlayerController(PlayerController* playerController) { _playerController = playerController; }
    void StartInteraction();
    void StopInteraction();

    // IInteractable. The tap aims through the global pointer position.
    void PointerDown(Vector3 position) override;
    void Drag(Vector3 /*position*/) override {}
    void PointerUp(Vector3 /*position*/) override {}

    /// What a tap on this collider does; `PointerDown` calls it with the ray's nearest hit.
    void Tap(Collider& collider);

    void OnCreate() override;
    void OnDisable() override;

private:
    void StartSpawn(Cuttable& cuttable, Vector3 targetEulerAngles);
    void ReturnToFridge(Cuttable& cuttable);
    void PlayEffect(const Template& effect, Cuttable& cuttable) const;
    void UpdateMassFactor(int count);
    Routine SpawnAnimationRoutine(Ref<Cuttable> cuttable, Vector3 target, Quaternion targetRotation, int animation);
    Routine ReturnIngredientRoutine(Ref<Cuttable> cuttable, Ref<FridgeContainer> container);
    Camera* CurrentCamera() const;

    Ref<Fridge> _fridge;
    Ref<Node> _parent;
    PlayerController* _playerController = nullptr;
    int _requiredIngredientsCount = 0;
    std::vector<Ref<Cuttable>> _spawnedIngredients;
    int _spawningIngredientsCount = 0;
    Observable<int> _currentIngredientsCount{0};
    Observable<float> _massFactor{0};
    Observable<bool> _canSpawnIngredients{true};
    /// The grow-back of a returned piece, by piece; a new pick of that piece ends it.
    std::map<const Cuttable*, Subscription> _returns;
    /// (piece, restored scale) of each running return.
    std::map<const Cuttable*, Vector3> _restoredScales;
};

}  // namespace julienne
