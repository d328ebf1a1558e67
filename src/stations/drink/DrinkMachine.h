#pragma once

#include <vector>

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "input/IInteractable.h"

namespace julienne {

class CameraController;
class Collider;
class DrinkMachinePart;
class DrinkRecipeStage;

using DrinkMachinePartClickEvent = Event<DrinkMachinePart&>;

/// The drink machine's input: a press on a tap's button presses that tap until the finger lifts or slides onto
/// another part of the machine.
class DrinkMachine : public Component, public IInteractable {
public:
    DrinkMachinePartClickEvent onPressPartEvent;
    DrinkMachinePartClickEvent onWringOutPartEvent;
    std::vector<Ref<DrinkMachinePart>> drinkMachineParts;

    const std::vector<Ref<DrinkMachinePart>>& DrinkMachineParts() const { return drinkMachineParts; }
    DrinkMachinePartClickEvent& OnPressPartEvent() { return onPressPartEvent; }
    DrinkMachinePartClickEvent& OnWringOutPartEvent() { return onWringOutPartEvent; }
    DrinkMachinePart* PressedPart() const { return _pressedPart; }

    /// Gives each descriptor to the first tap of its type; descriptors without a tap are dropped.
    void Initialize(const DrinkRecipeStage& recipeStage);

    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Every collider on "Obstacle" under the pointer, in the order the physics returns them.
    std::vector<Collider*> HitsUnderPointer() const;
    DrinkMachinePart* PartOf(const Collider* collider) const;
    void Release();

    Ref<CameraController> _cameraController;
    Ref<DrinkMachinePart> _pressedPart;
};

}  // namespace julienne
