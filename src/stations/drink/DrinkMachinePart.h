#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "stations/drink/DrinkMachinePartType.h"
#include "stations/liquid/Liquid.h"

namespace julienne {

class DrinkMachineButton;
class DrinkMachineGlass;
class DrinkMachineSpawner;
class Renderer;
struct DrinkMachinePartDesc;

/// One tap of the drink machine: its button, the spot under it where the glass stands, and what it pours. A tap is
/// idle, waiting for its fill delay, or pouring until it is stopped.
class DrinkMachinePart : public Component {
public:
    using DrinkMachinePartType = julienne::DrinkMachinePartType;

    DrinkMachinePartType drinkMachinePartType = DrinkMachinePartType::Left;
    /// Where the glass stands to be filled.
    Ref<Node> glassTransform;
    Ref<julienne::DrinkMachineButton> drinkMachineButton;
    Ref<DrinkMachineSpawner> drinkMachineSpawner;
    /// Seconds from the glass's arrival to the first drop.
    float fillDelay = 0.5f;
    /// Parts that take the colour of what the tap pours ("_Color"), so the player sees which tap gives what.
    std::vector<Ref<Renderer>> liquidIndicators;

    DrinkMachinePartType CurrentPartType() const { return drinkMachinePartType; }
    julienne::DrinkMachineButton* DrinkMachineButton() const { return drinkMachineButton; }
    Node* GlassTransform() const { return glassTransform; }
    /// Whether a recipe has given this tap something to pour.
    bool IsConfigured() const { return _configured; }
    bool IsWaiting() const { return _delay.IsActive(); }
    bool IsFilling() const { return _fill.IsActive(); }
    const Liquid& GetLiquid() const { return _liquid; }

    void Initialize(const DrinkMachinePartDesc& desc);
    void StartWork(DrinkMachineGlass& glass);
    void StopWork(DrinkMachineGlass& glass);
    void StartFilling(DrinkMachineGlass& glass);
    void StopFilling() { _fill.Dispose(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine FillRoutine(Ref<DrinkMachineGlass> glass);

    bool _configured = false;
    Liquid _liquid;
    float _fillingDuration = 0;
    Curve _fillingCurve;
    Subscription _delay;
    Subscription _fill;
    Subscriptions _buttonListeners;
};

}  // namespace julienne
