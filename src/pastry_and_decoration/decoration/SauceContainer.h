#pragma once

#include <string>

#include "engine/reactive/Observable.h"
#include "engine/scene/Template.h"
#include "foundation/util/MinMax.h"
#include "pastry_and_decoration/decoration/BaseFoodDecorationContainer.h"

namespace julienne {

class Spline;

/// A squeeze bottle: each tick drops one sauce drop from the nozzle, and each drop becomes the next point of the
/// line being drawn. Crossing the edge of the food while squeezing ends that line and starts another.
class SauceContainer : public BaseFoodDecorationContainer {
public:
    /// The physics layer that marks the food area.
    std::string layerName = "FoodDecoration";
    /// One drop; its root holds a `SauceComponent`.
    Template sauceComponentTemplate;
    Ref<Node> sauceSpawnTransform;
    MinMaxFloat dropsCount{30, 100};

    void Initialize(Node* dropsParent, Spline* sauceSpline, Node* moverAreaTransform, Node* outDropsParent);
    int CurrentDropsCount() const { return _currentDropsCount; }
    const Observable<bool>& IsInTargetArea() const { return _isInTargetArea; }
    /// The line being drawn, or null.
    Spline* CurrentSpline() const { return _currentSpline; }

    void OnCreate() override;
    void OnDestroy() override;
    void StopInteract() override;
    void StartSpawn() override;
    void StopSpawn() override;
    /// Tests drive the ticks.
    void SpawnTickForTest() { TrySpawnComponents(); }

protected:
    void TrySpawnComponents() override;
    void CheckMoverPosition() override;

private:
    void NewLine();
    /// Thickens a new line on the dish by the sauces already there.
    void LayerOverEarlierSauces(Node& line) const;
    Node& Nozzle() const { return sauceSpawnTransform ? *sauceSpawnTransform : GetNode(); }

    int _currentDropsCount = 0;
    Ref<Spline> _sauceSpline;
    Ref<Node> _dropsParentTransform;
    Ref<Node> _outDropsParentTransform;
    /// Weak: a line outside the food destroys itself when its last drop goes, also while it is being drawn.
    Ref<Spline> _currentSpline;
    Observable<bool> _isInTargetArea{false};
    Subscription _targetAreaWatch;
};

}  // namespace julienne
