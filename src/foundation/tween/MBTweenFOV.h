/*
 * Zooms a camera by interpolating its field of view, with timing and easing left to MBTweenBase.
 * From 60 to 40 degrees, a factor of 0.25 gives 55.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// A camera's field of view in degrees.
class MBTweenFOV final : public MBTweenBase {
public:
    float startFOV = 0;
    float endFOV = 0;
    Ref<Camera> target;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenFOV&>(source);
        CopyBaseFrom(other);
        startFOV = other.startFOV;
        endFOV = other.endFOV;
        target = map(other.target);
    }

protected:
    void FindTargets() override {
        // Falls back to a camera on the tween's own node; while there is no camera, updates write
        // nothing.
        if (!target) target = GetNode().Get<Camera>();
    }
    void UpdateTweenWithFactor(float factor) override {
        if (Camera* camera = target) camera->fieldOfView = Lerp(startFOV, endFOV, factor);
    }
};

}  // namespace julienne
