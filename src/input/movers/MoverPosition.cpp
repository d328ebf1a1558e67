#include "input/movers/MoverPosition.h"

#include "input/movers/PositionMoverStrategies.h"

namespace julienne {

void MoverPosition::SetMover(MoverType type) {
    switch (type) {
        case MoverType::Default: _aBMover = std::make_unique<MoverPositionDefault>(*this); break;
        case MoverType::New: _aBMover = std::make_unique<MoverPositionNew>(*this); break;
    }
}

void MoverPosition::SetEnable(bool enable) {
    SetEnabled(enable);
    if (_aBMover) _aBMover->SetEnable(enable);
}

Vector3 MoverPosition::StartDragPosition() const { return _aBMover ? _aBMover->StartDragPosition() : Vector3::Zero(); }
Vector3 MoverPosition::PreviousTouchPosition() const {
    return _aBMover ? _aBMover->PreviousTouchPosition() : Vector3::Zero();
}
Vector3 MoverPosition::InputDelta() const { return _aBMover ? _aBMover->InputDelta() : Vector3::Zero(); }

void MoverPosition::PointerDown(Vector3 position) {
    if (_aBMover) _aBMover->PointerDown(position);
}
void MoverPosition::Drag(Vector3 position) {
    if (_aBMover) _aBMover->Drag(position);
}
void MoverPosition::PointerUp(Vector3 position) {
    if (_aBMover) _aBMover->PointerUp(position);
}
void MoverPosition::JoystickPointerDown(Vector3 position) {
    if (_aBMover) _aBMover->JoystickPointerDown(position);
}
void MoverPosition::JoystickDrag(Vector2 joystick) {
    if (_aBMover) _aBMover->JoystickDrag(joystick);
}
void MoverPosition::JoystickPointerUp(Vector3 joystick) {
    if (_aBMover) _aBMover->JoystickPointerUp(joystick);
}

void MoverPosition::OnFixedUpdate() {
    if (_aBMover) _aBMover->Tick();
}

}  // namespace julienne
