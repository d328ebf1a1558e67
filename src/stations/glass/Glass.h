#pragma once

#include "engine/math/Curve.h"
#include "foundation/util/MinMax.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/decoration/IObjectDecorable.h"
#include "restaurant/customers/IDrinkContainer.h"
#include "stations/liquid/ILiquidContainer.h"

namespace julienne {

class LiquidController;
class MTween;
class MTweenAnimation;
class Rigidbody;

/// The glass the blender pours into: it shows the poured drink, offers a point for a decoration and is emptied when
/// the customer drinks.
class Glass : public TablewareContainer, public ILiquidContainer, public IObjectDecorable, public IDrinkContainer {
public:
    Ref<MTweenAnimation> unloadAnimation;
    /// Reaching its end state completes a hand-over.
    Ref<MTween> eventTween;
    MinMaxFloat objectsDrag{2, 3};
    MinMaxFloat objectsAngularDrag{2, 3};
    Curve changeDragCurve = Curve::Linear();
    /// Seconds.
    float changeDragDuration = 0.5f;
    Ref<julienne::LiquidController> liquidController;
    /// Where a decoration lands.
    Ref<Node> decorationObjectTransform;

    julienne::LiquidController& GetLiquidController() const override { return *liquidController; }
    julienne::LiquidController* LiquidController() const { return liquidController; }
    Node* DecorationObjectTransform() const override { return decorationObjectTransform; }

    /// Eases every live ingredient piece's drag towards a random value in the glass's ranges.
    void SetObjectsDrag();
    /// Plays the unload timeline; the liquid is not passed on.
    void UnloadCookedObjects(ITablewareContainer& tablewareContainer, Callback onFinishCallback) override;
    /// Hides the liquid: the glass shows empty.
    void Consume() override;
    void TintParticles(ParticleSystem& effect) const override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    Subscriptions _dragRoutines;
    Subscription _unload;
};

}  // namespace julienne
