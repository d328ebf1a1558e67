#pragma once

#include "input/movers/RestrictiveArea.h"

namespace julienne {

/// The tuning that a tool's template gives its mover.
struct MoverSettings {
    /// Easing rates, per second.
    float rotationDamping = 5;
    float velocityDamping = 5;
    /// World units per second.
    float maxVelocity = 50;
    /// Gains on the drag velocity's x and z, for the relative strategies only.
    float xInputMultiplier = 1;
    float zInputMultiplier = 1;
    /// Degrees of turn at the full left and right deflection.
    float maxLeftRotate = 0;
    float maxRightRotate = 0;
    struct RestrictiveArea restrictiveArea;

    float RotationDamping() const { return rotationDamping; }
    float VelocityDamping() const { return velocityDamping; }
    float MaxVelocity() const { return maxVelocity; }
    float XInputMultiplier() const { return xInputMultiplier; }
    float ZInputMultiplier() const { return zInputMultiplier; }
    float MaxLeftRotate() const { return maxLeftRotate; }
    float MaxRightRotate() const { return maxRightRotate; }
};

}  // namespace julienne
