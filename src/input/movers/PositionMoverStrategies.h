#pragma once

#include "input/movers/MoverStrategy.h"

namespace julienne {

class MoverPosition;

/// What the two position strategies share: the tilt, the reset on enabling and the position-driven heading.
class PositionMoverStrategy : public MoverStrategy {
public:
    explicit PositionMoverStrategy(MoverPosition& holder);

    void SetEnable(bool enable) override;
    /// Aims by the tool's local x; the stick is not used.
    void JoystickDrag(Vector2 joystick) override;

protected:
    void Tilt(bool forward) const;

    MoverPosition& _cachedMoverPosition;
};

/// Relative drag, once a physics step, on the local pose.
class MoverPositionDefault final : public PositionMoverStrategy {
public:
    using PositionMoverStrategy::PositionMoverStrategy;

    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;
    void Tick() override;
};

/// Follows the finger, once a physics step, on the local pose. Its tilt comes with joystick presses.
class MoverPositionNew final : public PositionMoverStrategy {
public:
    explicit MoverPositionNew(MoverPosition& holder);

    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;
    void JoystickPointerDown(Vector3 position) override;
    void JoystickPointerUp(Vector3 joystick) override;
    void Tick() override;

private:
    Vector3 _currentHitPosition;
    bool _isPointerDown = false;
};

}  // namespace julienne
