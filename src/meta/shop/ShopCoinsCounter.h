#pragma once

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace julienne {

class Text;

/// Shows the player's coins inside the shop, which covers the screen's own counters.
class ShopCoinsCounter final : public Component {
public:
    Ref<Text> label;

    void OnStart() override;
    void OnDestroy() override { _coins.Dispose(); }

private:
    Subscription _coins;
};

}  // namespace julienne
