/*
 * Fills, moves and hands over the glass. `AddFill` raises the level, keeps a sum for each liquid,
 * recolours the contents by those sums and then checks whether the glass is full. `MoveTo` runs a
 * routine that sets the pose frame by frame, and a new move replaces the old one. The move and the
 * unload live in subscriptions that end with the glass.
 */
#include "stations/drink/DrinkMachineGlass.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundation/tween/PlayUntilEnd.h"
#include "stations/liquid/LiquidController.h"

namespace julienne {

void DrinkMachineGlass::OnCreate() {
    TablewareContainer::OnCreate();
    SetState(TablewareContainerState::Free);
}

void DrinkMachineGlass::OnDestroy() {
    onGlassIsFull.RemoveAll();
    _move.Dispose();
    _unload.Dispose();
    TablewareContainer::OnDestroy();
}

void DrinkMachineGlass::AddFill(float additionalFill, const Liquid& liquid) {
    julienne::LiquidController* controller = liquidController;
    // A NaN or infinite share would spoil the level and the sums for every later pour, so it is
    // dropped before either changes.
    if (!controller || !std::isfinite(additionalFill)) return;
    // The share is scaled to the column: at height 2 and level 0.5, a share of 0.25 gives 0.5 + 2
    // * 0.25 = 1.
    controller->SetFillAmount(controller->FillAmount() + controller->CylinderHeight() * additionalFill);

    bool found = false;
    for (LiquidFilling& filling : _fillings) {
        // Only the ID is compared, so a later pour with a known ID keeps the colour stored first.
        if (filling.liquid.liquidID == liquid.liquidID) {
            filling.fill += additionalFill;
            found = true;
            break;
        }
    }
    if (!found) _fillings.push_back({liquid, additionalFill});

    float total = 0;
    for (const LiquidFilling& filling : _fillings) total += filling.fill;
    // With nothing poured yet the mean is undefined: the glass keeps the colour it shows.
    if (total > 0) {
        Color color(0, 0, 0, 1);
        float transparency = 0;
        for (const LiquidFilling& filling : _fillings) {
            // With 0.3 of one liquid and 0.1 of another the total is 0.4, and the shares are 0.75
            // and 0.25.
            const float share = filling.fill / total;
            color.r += filling.liquid.color.r * share;
            color.g += filling.liquid.color.g * share;
            color.b += filling.liquid.color.b * share;
            color.a += filling.liquid.color.a * share;
            transparency += filling.liquid.transparency * share;
        }
        controller->SetColor(color);
        controller->SetTransparency(transparency);
    }

    // A pour is added up frame by frame, so a recipe that fills the glass exactly ends a hair short in floats.
    const float tolerance = 1e-4f * std::abs(controller->CylinderHeight());
    // At height 2 the tolerance is 0.0002, so a level of 1.9998 already counts as full.
    if (controller->FillAmount() >= controller->CylinderHeight() - tolerance) {
        onGlassIsFull.Raise();
        // Pouring on into a full glass passes the check again, but the earlier listeners are gone
        // by then.
        onGlassIsFull.RemoveAll();
    }
}

void DrinkMachineGlass::MoveTo(const Node& target, Callback onFinish) {
    RestartRoutine(_move, MoveRoutine(target.Position(), target.Rotation(), std::move(onFinish)));
}

// The end pose is taken by value, so the glass heads for where the target stood when the move
// began.
Routine DrinkMachineGlass::MoveRoutine(Vector3 endPosition, Quaternion endRotation, Callback onFinish) {
    Node& node = GetNode();
    const Vector3 startPosition = node.Position();
    const Quaternion startRotation = node.Rotation();
    // Only distance sets the time: 15 units at speed 30 take half a second. A turn on the spot has
    // no distance and happens at once.
    const float distance = Distance(startPosition, endPosition);
    // A still glass (zero speed from the data) jumps rather than never arriving.
    const float duration = moveVelocity > 0 ? distance / moveVelocity : 0;
    auto pose = [&](float k) {
        // Clamping keeps a curve that overshoots from carrying the glass past its target.
        k = Clamp01(k);
        node.SetPosition(Lerp(startPosition, endPosition, k));
        node.SetRotation(Lerp(startRotation, endRotation, k).Normalized());
    };
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        pose(moveCurve.IsEmpty() ? elapsed / duration : moveCurve.Evaluate(elapsed / duration));
        co_await NextFrame{};
    }
    // The loop ends before `k` is sure to reach the end, so this step sets the final pose.
    pose(moveCurve.IsEmpty() ? 1.0f : moveCurve.Evaluate(1));
    if (onFinish) onFinish();
}

void DrinkMachineGlass::UnloadCookedObjects(ITablewareContainer& /*tablewareContainer*/, Callback onFinishCallback) {
    // Without its timeline the hand-over ends at once rather than never.
    PlayUntilEnd(unloadAnimation, eventTween, this, _unload, std::move(onFinishCallback));
}

void DrinkMachineGlass::TintParticles(ParticleSystem& effect) const {
    if (julienne::LiquidController* controller = liquidController) {
        controller->SetParticleColor(&effect, controller->GetColor(), controller->Transparency());
    }
}

}  // namespace julienne
