#pragma once

#include "engine/scene/Component.h"

namespace julienne {

class UIValueCounter;

/// The coins and gems counters, which outlive screen changes.
class UISharedObjects final : public Component {
public:
    Ref<UIValueCounter> coinsCounter;
    Ref<UIValueCounter> gemsCounter;

    UIValueCounter* CoinsCounter() const { return coinsCounter.Get(); }
    UIValueCounter* GemsCounter() const { return gemsCounter.Get(); }

    /// Shows the player's balances at once.
    void OnStart() override;
};

}  // namespace julienne
