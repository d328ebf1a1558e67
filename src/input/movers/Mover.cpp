/*
 * Input and frame updates are handed to one owned strategy, which keeps the motion state and does
 * the moving. SetMover has to come first: until then the getters answer zero and the forwarded
 * calls have no effect. The strategy reads its tuning from this component by reference, so a
 * changed setting counts from the next step.
 */
#include "input/movers/Mover.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "input/movers/DragMoverStrategies.h"

namespace julienne {

MoverStrategy* Mover::Checked() {
    // The flag is never cleared, so the updates of every frame don't repeat the message.
    if (!_aBMover && !_reportedMissing) {
        _reportedMissing = true;
        Log::Error("Mover on \"{}\" has no strategy: it moves nothing", GetNode().Name());
    }
    return _aBMover.get();
}

void Mover::SetMover(MoverType type) {
    switch (type) {
        case MoverType::Default: _aBMover = std::make_unique<DefaultMover>(GetNode(), *this); break;
        case MoverType::New: _aBMover = std::make_unique<NewMover>(GetNode(), *this); break;
    }
}

void Mover::SetNeedUpdateRotation(bool needUpdate) {
    // The flag lives in the strategy: with none there is nowhere to keep it, and a strategy set
    // later starts with turning switched on.
    if (_aBMover) _aBMover->SetUpdateRotation(needUpdate);
}

Vector3 Mover::StartDragPosition() const { return _aBMover ? _aBMover->StartDragPosition() : Vector3::Zero(); }
Vector3 Mover::PreviousTouchPosition() const { return _aBMover ? _aBMover->PreviousTouchPosition() : Vector3::Zero(); }
Vector3 Mover::InputDelta() const { return _aBMover ? _aBMover->InputDelta() : Vector3::Zero(); }

void Mover::PointerDown(Vector3 position) {
    if (MoverStrategy* strategy = Checked()) strategy->PointerDown(position);
}
void Mover::Drag(Vector3 position) {
    if (MoverStrategy* strategy = Checked()) strategy->Drag(position);
}
void Mover::PointerUp(Vector3 position) {
    if (MoverStrategy* strategy = Checked()) strategy->PointerUp(position);
}
void Mover::JoystickPointerDown(Vector3 position) {
    if (MoverStrategy* strategy = Checked()) strategy->JoystickPointerDown(position);
}
void Mover::JoystickDrag(Vector2 joystick) {
    if (MoverStrategy* strategy = Checked()) strategy->JoystickDrag(joystick);
}
void Mover::JoystickPointerUp(Vector3 joystick) {
    if (MoverStrategy* strategy = Checked()) strategy->JoystickPointerUp(joystick);
}

void Mover::OnUpdate() {
    if (MoverStrategy* strategy = Checked()) strategy->Tick();
}

}  // namespace julienne
