#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "input/movers/MoverStrategy.h"
#include "input/movers/MoverType.h"

namespace julienne {

class MTweenAnimation;

/// The physics-step twin of `Mover`: the same finger-driven velocity, applied to the local pose once a fixed step,
/// with a tilt played while the tool is pressed and a heading that follows the tool's sideways position.
class MoverPosition final : public Component, public MoverSettings, public IJoystickInteractable, public IMover {
public:
    /// Played forward on press, backward on release.
    Ref<MTweenAnimation> tiltAnimation;
    /// The local x range used for the heading; both positive.
    float maxRightPosition = 5;
    float maxLeftPosition = 5;

    void SetMover(MoverType type);
    MoverStrategy* Strategy() const { return _aBMover.get(); }
    MTweenAnimation* TiltAnimation() const { return tiltAnimation.Get(); }
    float MaxRightPosition() const { return maxRightPosition; }
    float MaxLeftPosition() const { return maxLeftPosition; }

    Node& SceneObject() const override { return GetNode(); }
    Vector3 StartDragPosition() const override;
    Vector3 PreviousTouchPosition() const override;
    Vector3 InputDelta() const override;
    const struct RestrictiveArea& RestrictiveArea() const override { return restrictiveArea; }
    /// Also tells the strategy, which forgets its last finger point on enabling.
    void SetEnable(bool enable) override;
    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;
    void JoystickPointerDown(Vector3 position) override;
    void JoystickDrag(Vector2 joystick) override;
    void JoystickPointerUp(Vector3 joystick) override;

    void OnFixedUpdate() override;

private:
    /// The strategy; without one (an authoring fault) the calls do nothing, and the first says so.
    MoverStrategy* Checked();

    std::unique_ptr<MoverStrategy> _aBMover;
    bool _reportedMissing = false;
};

}  // namespace julienne
