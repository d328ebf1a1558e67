#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "input/movers/MoverStrategy.h"
#include "input/movers/MoverType.h"

namespace julienne {

/// Moves a held tool over the kitchen under the finger, once a frame, by the strategy that `SetMover` picks. While
/// disabled only the step stops: pointer and joystick calls still reach the strategy.
class Mover final : public Component, public MoverSettings, public IJoystickInteractable, public IMover {
public:
    /// `Default` or `New`; another value keeps the current strategy. The old one and its state are dropped.
    void SetMover(MoverType type);
    void SetNeedUpdateRotation(bool needUpdate);
    /// Null until `SetMover`.
    MoverStrategy* Strategy() const { return _aBMover.get(); }

    Node& SceneObject() const override { return GetNode(); }
    Vector3 StartDragPosition() const override;
    Vector3 PreviousTouchPosition() const override;
    Vector3 InputDelta() const override;
    const struct RestrictiveArea& RestrictiveArea() const override { return restrictiveArea; }
    void SetEnable(bool enable) override { SetEnabled(enable); }
    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;
    void JoystickPointerDown(Vector3 position) override;
    void JoystickDrag(Vector2 joystick) override;
    void JoystickPointerUp(Vector3 joystick) override;

    void OnUpdate() override;

private:
    /// The strategy; without one (an authoring fault) the calls do nothing, and the first says so.
    MoverStrategy* Checked();

    std::unique_ptr<MoverStrategy> _aBMover;
    bool _reportedMissing = false;
};

}  // namespace julienne
