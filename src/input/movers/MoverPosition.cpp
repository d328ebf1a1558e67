/*
 * Input and physics steps are handed to one owned strategy that moves the node's local pose.
 * SetMover has to come first: until then the getters answer zero and the forwarded calls have no
 * effect. The strategy keeps a reference to this component for its tuning, tilt animation and
 * heading range, so changes to them are seen at the next use.
 */
#include "input/movers/MoverPosition.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "input/movers/PositionMoverStrategies.h"

namespace julienne {

MoverStrategy* MoverPosition::Checked() {
    if (!_aBMover && !_reportedMissing) {
        _reportedMissing = true;
        Log::Error("MoverPosition on \"{}\" has no strategy: it moves nothing", GetNode().Name());
    }
    return _aBMover.get();
}

void MoverPosition::SetMover(MoverType type) {
    switch (type) {
        // The new strategy starts at rest and unpressed, so a press under way has to be made again
        // to reach it.
        case MoverType::Default: _aBMover = std::make_unique<MoverPositionDefault>(*this); break;
        case MoverType::New: _aBMover = std::make_unique<MoverPositionNew>(*this); break;
    }
}

void MoverPosition::SetEnable(bool enable) {
    SetEnabled(enable);
    // The component's own flag stops the steps; the strategy is told as well because the finger
    // point is kept there.
    if (_aBMover) _aBMover->SetEnable(enable);
}

Vector3 MoverPosition::StartDragPosition() const { return _aBMover ? _aBMover->StartDragPosition() : Vector3::Zero(); }
Vector3 MoverPosition::PreviousTouchPosition() const {
    return _aBMover ? _aBMover->PreviousTouchPosition() : Vector3::Zero();
}
Vector3 MoverPosition::InputDelta() const { return _aBMover ? _aBMover->InputDelta() : Vector3::Zero(); }

void MoverPosition::PointerDown(Vector3 position) {
    if (MoverStrategy* strategy = Checked()) strategy->PointerDown(position);
}
void MoverPosition::Drag(Vector3 position) {
    if (MoverStrategy* strategy = Checked()) strategy->Drag(position);
}
void MoverPosition::PointerUp(Vector3 position) {
    if (MoverStrategy* strategy = Checked()) strategy->PointerUp(position);
}
void MoverPosition::JoystickPointerDown(Vector3 position) {
    if (MoverStrategy* strategy = Checked()) strategy->JoystickPointerDown(position);
}
void MoverPosition::JoystickDrag(Vector2 joystick) {
    if (MoverStrategy* strategy = Checked()) strategy->JoystickDrag(joystick);
}
void MoverPosition::JoystickPointerUp(Vector3 joystick) {
    if (MoverStrategy* strategy = Checked()) strategy->JoystickPointerUp(joystick);
}

void MoverPosition::OnFixedUpdate() {
    // The position strategies count each Tick as one Time::kFixedStep, so it belongs in the fixed
    // update and not in the frame update.
    if (MoverStrategy* strategy = Checked()) strategy->Tick();
}

}  // namespace julienne
