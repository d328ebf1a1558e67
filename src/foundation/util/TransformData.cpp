#include "foundation/util/TransformData.h"

#include "engine/serialization/Archive.h"

namespace julienne {

TransformData TransformData::Lerp(const TransformData& first, const TransformData& second, float factor) {
    const float t = Clamp01(factor);
    return {LerpUnclamped(first.position, second.position, t), LerpUnclamped(first.rotation, second.rotation, t),
            LerpUnclamped(first.scale, second.scale, t)};
}

void TransformData::Fields(Archive& archive) {
    // Rotations are authored as Euler angles, which read more easily than the four numbers.
    Vector3 euler = rotation.EulerAngles();
    archive("position", position)("rotation", euler)("scale", scale);
    if (archive.IsReading()) rotation = Quaternion::Euler(euler);
}

}  // namespace julienne
