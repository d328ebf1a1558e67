/*
 * Passes the start, the stop and the pointer on to the timing strategy, and runs the grill beside
 * it. The oven and the strategy are looked up on the controller's own node in OnCreate. A strategy
 * or grill that is absent is skipped, and the other still gets its call.
 */
#include "pastry_and_decoration/oven/BakerController.h"

#include "engine/scene/Node.h"
#include "pastry_and_decoration/oven/Baker.h"
#include "pastry_and_decoration/oven/BakerControllerStrategy.h"
#include "stations/grill/Grill.h"

namespace julienne {

void BakerController::OnCreate() {
    _baker = Get<julienne::Baker>();
    _strategy = Get<IBakerControllerStrategy>();
}

void BakerController::StartInteract() {
    if (_strategy) _strategy->StartInteract();
    if (grill) grill->StartGrill();
}

void BakerController::StopInteract() {
    if (_strategy) _strategy->StopInteract();
}

void BakerController::PointerDown(Vector3 position) {
    if (_strategy) _strategy->PointerDown(position);
    if (grill) grill->StopGrill();
}

void BakerController::Drag(Vector3 position) {
    if (_strategy) _strategy->Drag(position);
}

void BakerController::PointerUp(Vector3 position) {
    if (_strategy) _strategy->PointerUp(position);
}

}  // namespace julienne
