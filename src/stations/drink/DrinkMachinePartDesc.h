#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "stations/drink/DrinkMachinePartType.h"

namespace julienne {

class Archive;

/// What one tap of the drink machine pours, as a drink recipe lists it.
struct DrinkMachinePartDesc {
    DrinkMachinePartType machinePartType = DrinkMachinePartType::Left;
    Color color = Color::White();
    float transparency = 0;
    /// Seconds one press pours for.
    float fillingDuration = 1;
    /// Over 0..1 of `fillingDuration`: the share of the glass height poured so far.
    Curve fillingCurve = Curve::Linear();

    void Fields(Archive& archive);
};

}  // namespace julienne
