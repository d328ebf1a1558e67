#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace julienne {

/// Replaces the standard lighting while it is enabled. On a camera's node it lights that camera's picture only.
class Light : public Component {
public:
    Lighting lighting;

    /// The lighting for the camera on `cameraNode`.
    static Lighting For(const Node& cameraNode);
    /// For weak devices: overrules every light for the rest of the run.
    static void AllowShadows(bool allowed);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace julienne
