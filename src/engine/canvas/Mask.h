#pragma once

#include <vector>

#include "engine/canvas/RectTransform.h"

namespace julienne {

/// Clips the graphics below its node, and their touches, to its rectangle. Models and particles are not clipped.
class Mask final : public Component {
public:
    float cornerRadius = 0;

    /// The outline as world planes that face inwards; none when the rectangle has no area.
    std::vector<Plane> ClipPlanes() const;

    void CopyFrom(const Component& source, const CopyMap&) override {
        cornerRadius = static_cast<const Mask&>(source).cornerRadius;
    }
};

}  // namespace julienne
