/*
 * Runs one tap's pour. `StartWork` waits out the fill delay, then starts the spawner and the fill
 * routine, which hands the glass its liquid in small steps. `StopWork` can come at any point and
 * ends the wait, the spawner and the routine alike. `Initialize` has to come first, since it
 * supplies the liquid, the duration and the curve.
 */
#include "stations/drink/DrinkMachinePart.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Renderer.h"
#include "stations/drink/DrinkMachineButton.h"
#include "stations/drink/DrinkMachineGlass.h"
#include "stations/drink/DrinkMachinePartDesc.h"
#include "stations/drink/DrinkMachineSpawner.h"

namespace julienne {

void DrinkMachinePart::OnCreate() {
    // The stage drives the tap through the machine's events; these keep the button's events owned by the tap.
    if (julienne::DrinkMachineButton* button = drinkMachineButton) {
        _buttonListeners.Add(button->onPress.Add(this, [] {}));
        _buttonListeners.Add(button->onWringOut.Add(this, [] {}));
    }
}

void DrinkMachinePart::OnDestroy() {
    if (julienne::DrinkMachineButton* button = drinkMachineButton) {
        button->onPress.RemoveAll();
        button->onWringOut.RemoveAll();
    }
    _buttonListeners.Clear();
    _delay.Dispose();
    _fill.Dispose();
}

void DrinkMachinePart::Initialize(const DrinkMachinePartDesc& desc) {
    // The tap's type serves as the liquid's ID, so repeated pours from one tap add up to a single
    // entry in the glass.
    _liquid = Liquid{static_cast<int>(drinkMachinePartType), desc.color, desc.transparency};
    _fillingDuration = desc.fillingDuration;
    _fillingCurve = desc.fillingCurve;
    _configured = true;
    Color shown = desc.color;
    // The indicators are shown opaque, while `_liquid` keeps the recipe's own alpha.
    shown.a = 1;
    for (const Ref<Renderer>& indicator : liquidIndicators) {
        if (indicator) indicator->properties.SetColor("_Color", shown);
    }
}

void DrinkMachinePart::StartWork(DrinkMachineGlass& glass) {
    // A tap that no recipe set up has nothing to pour.
    if (!_configured) return;
    Ref<DrinkMachineGlass> target(&glass);
    _delay = Timer::After(this, std::max(fillDelay, 0.0f), [this, target] {
        _delay.Dispose();
        DrinkMachineGlass* glass = target.Get();
        if (!glass) return;
        if (DrinkMachineSpawner* spawner = drinkMachineSpawner; spawner && !spawner->IsSpawning()) {
            spawner->StartSpawn(*glass, _liquid);
        }
        StartFilling(*glass);
    });
}

void DrinkMachinePart::StopWork(DrinkMachineGlass& glass) {
    _delay.Dispose();
    if (DrinkMachineSpawner* spawner = drinkMachineSpawner; spawner && spawner->IsSpawning()) {
        spawner->StopSpawn(glass, _liquid);
    }
    _fill.Dispose();
}

void DrinkMachinePart::StartFilling(DrinkMachineGlass& glass) {
    // Progress is local to the routine, so each start runs the curve from its beginning and pours
    // on top of what the glass holds.
    RestartRoutine(_fill, FillRoutine(Ref<DrinkMachineGlass>(&glass)));
}

Routine DrinkMachinePart::FillRoutine(Ref<DrinkMachineGlass> glass) {
    float poured = 0;
    float elapsed = 0;
    // An empty curve counts as linear, and the clamp keeps the poured share within 0..1.
    const auto share = [this](float t) { return Clamp01(_fillingCurve.IsEmpty() ? t : _fillingCurve.Evaluate(t)); };
    while (true) {
        elapsed += Time::Delta();
        // Written as a negation so that a NaN duration also ends the loop. A zero duration ends it
        // on the first pass, before the division below, and the whole share is poured at once.
        if (!(elapsed < _fillingDuration)) break;
        const float v = share(elapsed / _fillingDuration);
        // Only the increase is added. With a linear curve over 2 seconds, going from 0.5 to 0.6
        // seconds moves the share from 0.25 to 0.3 and adds 0.05.
        const float add = v - poured;
        poured = v;
        // Filling the glass may stop this very routine (the stage stops every tap); leave at once then.
        if (DrinkMachineGlass* target = glass.Get()) target->AddFill(add, _liquid);
        if (!_fill.IsActive()) co_return;
        co_await NextFrame{};
    }
    // Tops the pour up to the curve's end value, so the total does not depend on the frame rate:
    // after 0.98 of a full share, 0.02 is added here.
    if (DrinkMachineGlass* target = glass.Get()) target->AddFill(share(1) - poured, _liquid);
}

}  // namespace julienne
