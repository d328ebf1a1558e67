#pragma once

#include "engine/math/Quaternion.h"

namespace julienne {

/// How a rotation tween turns between two sets of Euler angles (degrees).
/// Euler blends the two angle vectors as directions with lengths (factor clamped), then reads them as angles, so a
/// swing through zero such as (0, 0, -10) to (0, 0, 10) needs Default. Default blends the two rotations the short
/// way round, with the factor unclamped.
struct TweenRotation {
    enum class Type : int { Euler = 0, Default = 1 };

    static Quaternion Between(Type type, Vector3 startEuler, Vector3 endEuler, float t);
};

}  // namespace julienne
