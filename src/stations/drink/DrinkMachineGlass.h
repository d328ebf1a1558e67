#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/reactive/Event.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/decoration/IObjectDecorable.h"
#include "restaurant/customers/IDrinkContainer.h"
#include "stations/liquid/ILiquidContainer.h"
#include "stations/liquid/Liquid.h"

namespace julienne {

class LiquidController;
class MTween;
class MTweenAnimation;

/// The drink machine's glass: it travels between the taps, fills with what they pour and mixes their colours by
/// amount, and reports once when it is full.
class DrinkMachineGlass : public TablewareContainer,
                          public ILiquidContainer,
                          public IDrinkContainer,
                          public IObjectDecorable {
public:
    /// What one liquid has added, as a share of the glass height.
    struct LiquidFilling {
        Liquid liquid;
        float fill = 0;
    };

    /// Raised once per listener when the liquid reaches the column's height; the glass then drops its listeners.
    Event<> onGlassIsFull;
    Ref<MTweenAnimation> unloadAnimation;
    /// Reaching its end state completes a hand-over.
    Ref<MTween> eventTween;
    Ref<julienne::LiquidController> liquidController;
    /// World units a second.
    float moveVelocity = 30;
    Curve moveCurve = Curve::EaseInOut();
    /// Where a decoration lands; optional.
    Ref<Node> decorationObjectTransform;

    julienne::LiquidController& GetLiquidController() const override { return *liquidController; }
    julienne::LiquidController* LiquidController() const { return liquidController; }
    Event<>& OnGlassIsFull() { return onGlassIsFull; }
    Node* DecorationObjectTransform() const override { return decorationObjectTransform; }
    const std::vector<LiquidFilling>& Fillings() const { return _fillings; }
    bool IsMoving() const { return _move.IsActive(); }

    /// Pours `additionalFill` (a share of the glass height) of `liquid` and mixes the colour.
    void AddFill(float additionalFill, const Liquid& liquid);
    /// Replaces a running move; `onFinish` may be empty.
    void MoveTo(const Node& target, Callback onFinish);
    /// Plays the unload timeline; the liquid stays in the glass.
    void UnloadCookedObjects(ITablewareContainer& tablewareContainer, Callback onFinishCallback) override;
    void TintParticles(ParticleSystem& effect) const override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine MoveRoutine(Vector3 endPosition, Quaternion endRotation, Callback onFinish);

    std::vector<LiquidFilling> _fillings;
    Subscription _move;
    Subscription _unload;
};

}  // namespace julienne
