#pragma once

#include "engine/math/Vector.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace julienne {

class SpriteRenderer;

/// Widens a drop's picture after it lands, so that neighbouring drops flow into one another.
class DoughSpread : public Component {
public:
    Ref<SpriteRenderer> sprite;
    /// Units across, at the drop's creation and once it has spread.
    float startSize = 1;
    float endSize = 2.5f;
    /// Seconds.
    float duration = 0.6f;

    void OnCreate() override;

private:
    Subscription _grow;
    float _elapsed = 0;
};

}  // namespace julienne
