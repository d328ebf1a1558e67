#pragma once

#include <string>

#include "cutting/Cuttable.h"
#include "cutting/knife/KnifeRageSettings.h"
#include "engine/core/Enum.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "input/IInteractable.h"
#include "level/tableware/TablewareTypes.h"

namespace julienne {

class BoxCollider;
class CameraController;
class CollisionHandler;
class HandPlace;
class IMover;
class MTweenAnimation;
class TirggerCutter;

/// The player's knife on the cutting board. Held down in its cutting mode it chops on a beat, each chop a stroke of
/// its blade; strokes that cut raise its rage, which chops faster, pushes harder and turns the blade. In its cleaning
/// mode it is a scraper that sweeps the pieces off the board while drawn towards the player.
class Knife : public Component, public IInteractable {
public:
    NESTED_NAMED_ENUM(KnifeBehaviorType, None = 0, Cut = 1, Clean = 2);

    /// Raised with the new pieces of every stroke that cut something.
    CuttablesEvent onCutObjectEvent;
    /// The main blade collider; its position and forward axis give the cleaning plane.
    Ref<BoxCollider> physicsBoxCollider;
    Ref<BoxCollider> physicsBoxColliderBack;
    Ref<BoxCollider> physicsBoxColliderForward;
    /// For cleaning and for the way to the cleaning pose.
    RageSettings cleanSettings;
    /// The part that turns by the rage level's angle.
    Ref<Node> rotateTransform;
    /// Lowers the knife played forwards, lifts it played backwards.
    Ref<MTweenAnimation> moveAnimation;
    /// One chop; the beat lasts two of its durations at its time scale.
    Ref<MTweenAnimation> cutAnimation;
    Ref<TirggerCutter> cutter;
    /// Written into the hull's limits by every new knife.
    float smallestValidLength = 1e-5f;
    float smallestValidRatio = 5e-5f;
    /// Speed and easing of the way to the cleaning pose; its duration is not used.
    TranslateSettings moveToCleanBoardTransformSettings;
    std::string forwardCuttableLayerName = "CuttableForward";
    std::string backwardCuttableLayerName = "CuttableBackward";
    std::string defaultCuttableLayerName = "Default";
    Ref<CollisionHandler> collisionHandler;
    Ref<julienne::HandPlace> handPlace;
    /// Units a second into the cutting pose.
    float showKnifeMoveVelocity = 0;
    Curve showKnifeMoveAnimationCurve = Curve::Linear();

    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;

    void SetKnifeBehaviorType(KnifeBehaviorType type);
    KnifeBehaviorType CurrentKnifeBehaviorType() const { return _currentKnifeBehaviorType; }
    void MoveUp();
    void MoveDown();
    /// Moves the knife's position to the target's; at a speed of zero it is there at once.
    void MoveKnifeToCutSpace(const Node& target, Callback onArrived);
    /// Stops everything, takes the cleaning settings and moves to the target's local pose.
    void MoveKnifeToCleanTransform(const Node& target, Callback onArrived);

    CuttablesEvent& OnCutObjectEvent() { return onCutObjectEvent; }
    julienne::HandPlace* HandPlace() const { return handPlace.Get(); }
    const RageSettings& CurrentRageSettings() const { return _currentRageSettings; }
    /// The beat of the chopping timer in seconds.
    float CutPeriod() const;
    bool IsChopping() const { return _cutDisposable.IsActive(); }
    const Plane& CutPlane() const { return _cutPlane; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    /// A level read from settings with its faults mended: a beat of zero seconds or no curve for the turn.
    static RageSettings Sound(const RageSettings& settings);
    const std::vector<RageSettings>& RageLevels() const;
    void Cut();
    void StartCutTimer();
    void StopCutTimer() { _cutDisposable.Dispose(); }
    void SetNewRageSettings(const RageSettings& settings);
    void TriggerCutterOnOnCut(TirggerCutter* cutter);
    Routine RotateRoutine(Quaternion target, float duration, Curve curve);
    Routine MoveRoutine(Vector3 target, float duration, Curve curve, Callback onArrived);
    Routine MoveLocalRoutine(Vector3 position, Quaternion rotation, float duration, Curve curve, Callback onArrived);
    void SetBladeCollidersOn(bool on);
    void DisableMovers();

    KnifeBehaviorType _currentKnifeBehaviorType = KnifeBehaviorType::None;
    RageSettings _currentRageSettings;
    /// Index of the current level in the settings' list; -1 for the cleaning settings.
    int _currentRageIndex = -1;
    Subscription _cutDisposable;
    Plane _cutPlane;
    Subscription _rotateRoutine;
    IMover* _currentMover = nullptr;
    int _cutCounter = 0;
    Ref<CameraController> _cameraController;
    int forwardCuttableLayer = 0;
    int backwardCuttableLayer = 0;
    int defaultCuttableLayer = 0;
    bool _isPointerDown = false;
    Subscription _moveKnifeRoutine;
};

}  // namespace julienne
