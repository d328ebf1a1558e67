#pragma once

#include "engine/reactive/Subscription.h"
#include "engine/scene/Routine.h"
#include "level/tableware/TablewareContainer.h"

namespace julienne {

class Camera;
class Collider;
class DoughLevelProgressChecker;
class GridGenerator;
class Grillable;
class LevelStage;
class MTweenAnimation;
class Rigidbody;

/// The pie pan. The dough stage pipes dough into it (its camera draws the settled drops into the dough surface while
/// the stage is playable), the oven bakes it, and at last the pie is lifted out along a curve into the next
/// container. Everything that belongs to the pie ends up under `pie`.
class DoughContainer : public TablewareContainer {
public:
    Ref<DoughLevelProgressChecker> doughLevelProgressChecker;
    Ref<GridGenerator> gridGenerator;
    /// Draws into the dough surface's render target while enabled; the target keeps its last image.
    Ref<Camera> renderTargetCamera;
    /// One second long; the bake stretches it to the bake time.
    Ref<MTweenAnimation> bakePieAnimation;
    Ref<Node> pie;
    /// Authored, unused.
    Ref<Node> pieParent;
    Ref<Node> realPieParent;
    /// Seconds of the pie's flight.
    float moveOutPieDuration = 2;
    /// Units that the flight's middle control points stand above its ends.
    float moveOutPieHeight = 18;
    /// Unused by the pan.
    float doughRemoveDuration = 1.5f;
    Ref<Grillable> pieGrillable;
    /// The top of the finished pie, for what is put on it later; off while the pie is made, so that food poured into
    /// the pan reaches its floor. May be null.
    Ref<Collider> pieSurface;

    DoughLevelProgressChecker* GetDoughLevelProgressChecker() const { return doughLevelProgressChecker.Get(); }
    Grillable* PieGrillable() const { return pieGrillable.Get(); }
    Node* Pie() const { return pie.Get(); }

    /// The pan's inside in its own frame, units: a piece whose centre lies within `holdRadius` of the pan's axis, from
    /// `holdBottom` (down in the floor, where a heap may press a piece) up to the top of the detecting volume, is in
    /// it.
    float holdRadius = 0;
    float holdBottom = 0;

    /// Whether a world point lies in the pan, as `holdRadius` and `holdBottom` tell.
    bool Contains(Vector3 worldPoint) const;
    void StartInteract();
    void StopInteract();
    /// Plays the bake look over `duration` seconds.
    void BakePie(float duration);
    /// Makes the loose food lying in the pan part of the pie, over the next three physics steps.
    void PreparePie();
    /// Does nothing: the dough stays on the pie.
    void RemoveDough(LevelStage& /*stage*/) {}
    void UnloadCookedObjects(ITablewareContainer& tablewareContainer, Callback onFinishCallback) override;

    // Not used by the stations.
    void SetBakeFillAmount(float fill);
    /// Catches the loose food like `PreparePie`, then bakes over `duration` and calls back once.
    void BakePie(float duration, Callback onFinishCallback);
    static Routine ChangeScale(Ref<Node> transform, Vector3 targetScale, float duration, Ref<Node> grid);
    /// Radians a second about the axis, from the previous rotation to the transform's rotation over the last frame.
    static Vector3 GetAngularVelocity(const Node& transform, Quaternion previousRotation);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void CatchLooseFood(bool keepWorldPose);
    void AddToPie(Rigidbody& body, bool keepWorldPose);
    Routine FlyRoutine(Ref<TablewareContainer> target, Callback onFinishCallback);

    Subscriptions _prepareSteps;
    Subscription _catching;
};

}  // namespace julienne
