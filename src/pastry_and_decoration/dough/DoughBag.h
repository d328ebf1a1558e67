#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Curve.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "foundation/audio/PeriodicFeedback.h"
#include "input/IInteractable.h"

namespace julienne {

class DoughDrop;
class Level;
class Mover;
class ParticleSystem;

/// The piping bag. While the finger is down it lets fall a dough drop every `spawnDropsDelay` seconds straight down
/// from its nozzle onto the surface below, and the finger drags it over the pan through its `Mover`.
///
/// Pie mode holds a fixed number of drops: every tick uses one, landed or not, and the bag reports empty once. Waffle
/// mode never runs out: only drops that land on a waffle count, towards a minimum that it reports once; the stage ends
/// the squeezing with `SetEmpty`.
class DoughBag : public Component, public IInteractable {
public:
    /// Raised once when a pie bag runs out, or on `SetEmpty`; its run-time listeners go after each raise.
    Event<> onBecomeEmpty;
    /// The nozzle: where the ray starts and how new drops are turned.
    Ref<Node> dropsTransform;
    /// The visible stream of dough.
    Ref<ParticleSystem> dropsParticleSystem;
    /// Seconds between drops.
    float spawnDropsDelay = 0.1f;
    Template dropTemplate;
    PeriodicFeedback doughSpawnFeedback;
    bool isWaffle = false;
    /// The working place over the pan.
    Ref<Node> finishBagTransform;
    /// Units a second of the bag's own moves.
    float showBagMoveVelocity = 30;
    Curve showBagMoveAnimationCurve = Curve::EaseInOut();

    /// Drops land this far up from the hit and this far around it, in units.
    static constexpr float kDropHeight = 1;
    static constexpr float kDropScatter = 0.2f;

    julienne::Mover* Mover() const;
    Observable<float>& Progress() { return _progress; }
    const Observable<float>& Progress() const { return _progress; }
    Event<>& OnBecomeEmpty() { return onBecomeEmpty; }
    Event<>& OnMinProgressReached() { return _onMinProgressReached; }
    /// Drops that this bag made and that are still there.
    const std::vector<Ref<DoughDrop>>& DoughDrops() const { return _doughDrops; }
    /// Pie mode: drops left. Waffle mode: drops that landed on the waffle.
    int CurrentDropsCount() const { return _currentDropsCount; }
    bool IsSqueezing() const { return _spawnDropsDisposable.IsActive(); }
    Vector3 BagStartPosition() const { return _bagStartPosition; }

    /// Pie mode: a full bag of `count` drops.
    void SetDropsCount(int count);
    /// Waffle mode: nothing counted yet, `count` to reach.
    void SetMinDropsCount(int count);
    void StartInteract();
    /// Stops squeezing, removes every drop it made and lets go of the finger.
    void StopInteract();
    void SetEmpty();
    void MoveBagToDoughSpace(Callback onFinishCallback);
    void MoveBagBack(Callback onFinishCallback);

    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void StartPieDrops();
    void StartWaffleDrops();
    void PieTick();
    void WaffleTick();
    void StopDropping();
    /// Where a ray from the nozzle meets what it may land on, if anything.
    void SpawnDrop(Vector3 hitPoint);
    void MoveTo(Vector3 target, Callback onFinishCallback);
    Routine MoveRoutine(Vector3 target, Callback onFinishCallback);
    Level* CachedLevel();

    Ref<julienne::Mover> _mover;
    Ref<Level> _cachedLevel;
    std::vector<Ref<DoughDrop>> _doughDrops;
    Subscription _spawnDropsDisposable;
    Subscription _move;
    Observable<float> _progress{0};
    Event<> _onMinProgressReached;
    int _currentDropsCount = 0;
    int _minDropsCount = 0;
    int _maxDropsCount = 0;
    /// A pie bag reports empty once per fill, also a bag filled with no drops at all.
    bool _reportedEmpty = false;
    bool _reportedMin = false;
    bool _isOverWaffle = false;
    Vector3 _bagStartPosition;
};

}  // namespace julienne
