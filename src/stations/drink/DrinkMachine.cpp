/*
 * Turns pointer events into press and release events for the machine's taps. A press casts a ray
 * from the camera, matches the colliders it hits against the taps' buttons, remembers the tap in
 * `_pressedPart` and raises the press event. Dragging onto another collider or lifting the finger
 * goes through `Release`, which clears that field before it tells any listener. One tap at most is
 * held at a time.
 */
#include "stations/drink/DrinkMachine.h"

#include "camera/CameraController.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/settings/GameLayers.h"
#include "stations/drink/DrinkMachineButton.h"
#include "stations/drink/DrinkMachinePart.h"
#include "stations/drink/DrinkRecipeStage.h"

namespace julienne {

void DrinkMachine::OnCreate() { _cameraController = Node::FindInScene<CameraController>(); }

void DrinkMachine::OnDestroy() {
    onPressPartEvent.RemoveAll();
    onWringOutPartEvent.RemoveAll();
}

void DrinkMachine::Initialize(const DrinkRecipeStage& recipeStage) {
    for (const DrinkMachinePartDesc& desc : recipeStage.DrinkMachinePartsDescs()) {
        for (const Ref<DrinkMachinePart>& part : drinkMachineParts) {
            if (part && part->CurrentPartType() == desc.machinePartType) {
                part->Initialize(desc);
                // Stopping at the first match leaves a second tap of the same type unconfigured,
                // and such a tap pours nothing.
                break;
            }
        }
    }
}

std::vector<Collider*> DrinkMachine::HitsUnderPointer() const {
    std::vector<Collider*> colliders;
    Camera* camera = _cameraController ? _cameraController->CurrentCamera() : nullptr;
    if (!camera) camera = Camera::Main();
    // With no camera the list is empty: a press then finds no tap, and a drag keeps the held one.
    if (!camera) return colliders;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    for (const RaycastHit& hit : Physics::RaycastAll(ray, Physics::kMaxRayLength, GameLayers::ObstacleLayer())) {
        // Null colliders stay out, so `PartOf` cannot match one to a button that has no collider.
        if (hit.collider) colliders.push_back(hit.collider);
    }
    return colliders;
}

DrinkMachinePart* DrinkMachine::PartOf(const Collider* collider) const {
    for (const Ref<DrinkMachinePart>& part : drinkMachineParts) {
        if (part && part->DrinkMachineButton() && part->DrinkMachineButton()->ButtonCollider() == collider) return part;
    }
    return nullptr;
}

void DrinkMachine::PointerDown(Vector3 /*position*/) {
    for (Collider* collider : HitsUnderPointer()) {
        DrinkMachinePart* part = PartOf(collider);
        // Colliders that belong to no button are passed over, so a button behind another obstacle
        // still reacts.
        if (!part) continue;
        // A second finger on another tap would leave the first one pouring with nothing to release it.
        if (_pressedPart) Release();
        part->DrinkMachineButton()->Press();
        _pressedPart = part;
        onPressPartEvent.Raise(*part);
        return;
    }
}

void DrinkMachine::Drag(Vector3 /*position*/) {
    DrinkMachinePart* pressed = _pressedPart;
    if (!pressed) return;
    for (Collider* collider : HitsUnderPointer()) {
        // One hit on anything but the held button is enough to release, even if the button is hit
        // too. Hitting nothing at all keeps the tap pressed until the pointer goes up.
        if (pressed->DrinkMachineButton() && collider == pressed->DrinkMachineButton()->ButtonCollider()) continue;
        Release();
        return;
    }
}

void DrinkMachine::PointerUp(Vector3 /*position*/) {
    if (_pressedPart) Release();
}

void DrinkMachine::Release() {
    // The field is cleared before any event goes out, so a listener that calls back into the
    // machine finds nothing pressed and cannot release the same tap twice.
    Ref<DrinkMachinePart> part = _pressedPart;
    _pressedPart = nullptr;
    if (!part) return;
    if (julienne::DrinkMachineButton* button = part->DrinkMachineButton()) button->WringOut();
    // The button's listeners run first and may have ended the level, and the tap with it.
    if (part) onWringOutPartEvent.Raise(*part);
}

}  // namespace julienne
