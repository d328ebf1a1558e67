#pragma once

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "level/bars/IFillBar.h"

namespace julienne {

/// A fill bar in the scene: its node's x scale is the fill, so a child laid out from x = 0 to 1 grows from the left.
class ScaledFillBar : public Component, public IFillBar {
public:
    void UpdateFill(float factor, bool /*immediately*/) override {
        _fill = std::clamp(factor, 0.0f, 1.0f);
        const Vector3 scale = GetNode().LocalScale();
        GetNode().SetLocalScale({std::max(_fill, 0.0001f), scale.y, scale.z});
    }
    float ActualFill() const { return _fill; }

private:
    float _fill = 0;
};

}  // namespace julienne
