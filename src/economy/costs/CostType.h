#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// Kinds of price. Gems has no cost class and no shop.
NAMED_ENUM(CostType, Coins = 0, Gems = 1, RewardedVideo = 2, CoinsUpgradable = 3, GemsUpgradable = 4);

}  // namespace julienne
