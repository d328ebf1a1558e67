#pragma once

#include <limits>
#include <vector>

#include "cutting/board/CuttingBoardCleanType.h"
#include "engine/core/Enum.h"
#include "engine/math/Curve.h"
#include "engine/scene/Template.h"
#include "foundation/util/MinMax.h"
#include "level/tableware/TablewareContainer.h"

namespace julienne {

class Knife;
class ParticleSystem;
class TriggerHandler;

NAMED_ENUM(CuttingBoardState, Default = 0, MoveUp = 1, MoveDown = 2, Clear = 3);

/// Scene objects shown while the board is in one state.
struct CuttingBoardStateInfo {
    CuttingBoardState state = CuttingBoardState::Default;
    std::vector<Ref<Node>> activateObjects;
};

/// The container of the cutting stage: it carries the food and its pieces, holds the knife at a fixed pose, calms the
/// pieces' motion when cutting starts and again over the next container, and unloads them there: swept off with the
/// knife, or tipped off in an unload pose of its own.
class CuttingBoard : public TablewareContainer {
public:
    /// The unload anchor when the board empties itself.
    Ref<Node> autoUnloadTransform;
    /// An extra trigger, kept off.
    Ref<TriggerHandler> triggerHandler;
    Ref<Node> objectsTransform;
    Ref<Knife> knife;
    /// The pose that the knife takes on the board.
    Ref<Node> knifeTransform;
    std::vector<CuttingBoardStateInfo> cuttingBoardStateInfos;
    MinMaxFloat cutStateObjectsDrag;
    MinMaxFloat cutStateObjectsAngularDrag;
    Curve cutStateChangeDragCurve = Curve::Linear();
    float cutStateChangeDragDuration = 0;
    /// Radians a second that food spins at most from the start of cutting on, whole or in pieces, none by default. A
    /// small piece knocked by the blade spins so fast that it turns into the board within a step and sinks through it.
    float cutStateObjectsMaxAngularVelocity = std::numeric_limits<float>::infinity();
    MinMaxFloat unloadStateObjectsDrag;
    MinMaxFloat unloadStateObjectsAngularDrag;
    Curve unloadStateChangeDragCurve = Curve::Linear();
    float unloadStateChangeDragDuration = 0;
    /// The middle of the knife's movement area.
    Ref<Node> centerTransform;
    /// A looping effect carried by some of the pieces as they leave.
    Template unloadParticleSystem;
    /// The share of the pieces that carry it, 0..1.
    float unloadParticlesPercent = 0.2f;

    Knife* CurrentKnife() const { return knife.Get(); }
    Node* CenterTransform() const { return centerTransform.Get(); }
    /// Puts the knife on the board at its pose; a null knife changes nothing.
    void SetKnife(Knife* newKnife);
    void ShowKnife();
    void HideKnife();
    void TriggerSetActive(bool active);
    void SetState(CuttingBoardState state);
    void SetCutStateObjectsDrag();
    void SetUnlaodStateObjectsDrag();

    void UnloadCookedObjects(ITablewareContainer& tablewareContainer, Callback onFinishCallback) override;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    Node* GetAnchorUnloadTransform() const override;

private:
    void ChangeDrag(const MinMaxFloat& drag, const MinMaxFloat& angularDrag, const Curve& curve, float duration);

    Subscription _changeDragRoutine;
    Subscription _exitListener;
};

}  // namespace julienne
