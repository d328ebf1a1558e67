#pragma once

#include "engine/math/Curve.h"

namespace julienne {

/// How fast a camera move goes: its time is its distance (or angle) divided by a speed, shaped by a curve.
class CameraTranslateSettings {
public:
    /// World units per second; must be above 0.
    float velocity = 0.1f;
    Curve velocityCurve;
    /// Degrees per second; must be above 0.
    float angularVelocity = 0.1f;
    Curve angularVelocityCurve;
};

}  // namespace julienne
