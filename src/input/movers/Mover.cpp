#include "input/movers/Mover.h"

#include "input/movers/DragMoverStrategies.h"

namespace julienne {

void Mover::SetMover(MoverType type) {
    switch (type) {
        case MoverType::Default: _aBMover = std::make_unique<DefaultMover>(GetNode(), *this); break;
        case MoverType::New: _aBMover = std::make_unique<NewMover>(GetNode(), *this); break;
    }
}

void Mover::SetNeedUpdateRotation(bool needUpdate) {
    if (_aBMover) _aBMover->SetUpdateRotation(needUpdate);
}

Vector3 Mover::StartDragPosition() const { return _aBMover ? _aBMover->StartDragPosition() : Vector3::Zero(); }
Vector3 Mover::PreviousTouchPosition() const { return _aBMover ? _aBMover->PreviousTouchPosition() : Vector3::Zero(); }
Vector3 Mover::InputDelta() const { return _aBMover ? _aBMover->InputDelta() : Vector3::Zero(); }

// A mover without a strategy is an authoring fault; its calls do nothing.
void Mover::PointerDown(Vector3 position) {
    if (_aBMover) _aBMover->PointerDown(position);
}
void Mover::Drag(Vector3 position) {
    if (_aBMover) _aBMover->Drag(position);
}
void Mover::PointerUp(Vector3 position) {
    if (_aBMover) _aBMover->PointerUp(position);
}
void Mover::JoystickPointerDown(Vector3 position) {
    if (_aBMover) _aBMover->JoystickPointerDown(position);
}
void Mover::JoystickDrag(Vector2 joystick) {
    if (_aBMover) _aBMover->JoystickDrag(joystick);
}
void Mover::JoystickPointerUp(Vector3 joystick) {
    if (_aBMover) _aBMover->JoystickPointerUp(joystick);
}

void Mover::OnUpdate() {
    if (_aBMover) _aBMover->Tick();
}

}  // namespace julienne
