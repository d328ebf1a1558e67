#pragma once

#include <optional>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/serialization/Archive.h"

namespace julienne {

/// One rage level of the knife.
struct RageSettings {
    /// A label only: levels are used in list order.
    int rageIndex = 0;
    /// Strokes that raise the knife to the next level.
    int cutCountToNextRage = 5;
    /// Impulse on the pieces of every stroke.
    float pushForce = 1;
    /// Seconds of one chop.
    float animationTime = 0.2f;
    /// Degrees about the vertical axis.
    float yAxisRotationAngle = 0;
    float rotateDuration = 0.2f;
    std::optional<Curve> rotateCurve;

    void Fields(Archive& archive) {
        archive("rageIndex", rageIndex)("cutCountToNextRage", cutCountToNextRage)("pushForce", pushForce)(
            "animationTime", animationTime)("yAxisRotationAngle", yAxisRotationAngle)("rotateDuration", rotateDuration)(
            "rotateCurve", rotateCurve);
    }
};

/// The knife's rage levels in order; also the form in which the remote configuration replaces them.
struct KnifeRageSettings {
    std::vector<RageSettings> rageSettings;

    void Fields(Archive& archive) { archive("rageSettings", rageSettings); }
};

}  // namespace julienne
