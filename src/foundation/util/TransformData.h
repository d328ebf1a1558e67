#pragma once

#include "engine/math/Quaternion.h"

namespace julienne {

class Archive;

/// A local placement, as authored data and code that restores a pose keep it.
struct TransformData {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();

    /// Clamped; rotations by normalised blend.
    static TransformData Lerp(const TransformData& first, const TransformData& second, float factor);
    void Fields(Archive& archive);
};

}  // namespace julienne
