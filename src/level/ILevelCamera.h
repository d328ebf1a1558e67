#pragma once

#include "engine/core/Callback.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace julienne {

class CameraTranslateSettings;
class Node;

/// The camera controller as the level and its stages drive it. A new move stops the one under way, whose callback
/// then never comes; an immediate move calls back at once.
class ILevelCamera {
public:
    virtual ~ILevelCamera() = default;

    /// To the world pose of `target`, read when the move starts. `settings` may be null for the defaults.
    virtual void TranslateTo(const Node& target, const CameraTranslateSettings* settings, bool immediately,
                             Callback onFinishCallback) = 0;
    virtual void TranslateTo(Vector3 position, Quaternion rotation, const CameraTranslateSettings* settings,
                             bool immediately, Callback onFinishCallback) = 0;
    /// Puts the camera there at once, leaving any move under way alone and calling nobody.
    virtual void SetPose(Vector3 position, Quaternion rotation) = 0;
};

}  // namespace julienne
