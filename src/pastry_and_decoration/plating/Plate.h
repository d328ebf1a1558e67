#pragma once

#include <memory>

#include "engine/math/Curve.h"
#include "engine/reactive/Subscription.h"
#include "foundation/util/MinMax.h"
#include "level/tableware/TablewareContainer.h"

namespace julienne {

class MTween;
class MTweenAnimation;
class ParticleSystem;
class Rigidbody;
class TriggerHandler;

/// A piece of tableware that shows the food: a plate, pie plate, bowl or waffle plate. It calms the food lying on it
/// by raising the bodies' drag, and tips it out with an authored timeline when another container takes it.
class Plate : public TablewareContainer {
public:
    Ref<julienne::TriggerHandler> triggerHandler;
    /// The tipping-out timeline; the end state of `eventTween` marks the moment the food is out.
    Ref<MTweenAnimation> unloadAnimation;
    Ref<MTween> eventTween;
    /// What the food's drag and angular drag settle to.
    MinMaxFloat objectsDrag{1, 2};
    MinMaxFloat objectsAngularDrag{1, 2};
    /// Maps the elapsed share of `changeDragDuration` (seconds) to the share of the change.
    Curve changeDragCurve = Curve::Linear();
    float changeDragDuration = 0.5f;
    /// Optional.
    Ref<ParticleSystem> completeParticleSystem;

    /// Stops the changes of the previous call and starts one for the body of every live ingredient.
    void SetObjectsDrag();
    void PlayCompleteParticleSystem();
    void UnloadCookedObjects(ITablewareContainer& tablewareContainer, Callback onFinishCallback) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void ForgetGivenObjects();
    Routine ChangeDrag(Ref<Rigidbody> body, float targetDrag, float targetAngularDrag);

    std::shared_ptr<Subscriptions> _dragChanges = std::make_shared<Subscriptions>();
    Subscription _unloadWait;
};

}  // namespace julienne
