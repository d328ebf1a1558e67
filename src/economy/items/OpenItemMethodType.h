#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// How an item was opened; sent with the "item" analytics. Every priced cost opens with SoftMoney, gems included;
/// nothing produces HardMoney.
NAMED_ENUM(OpenItemMethodType, Free = 0, RewardedVideo = 1, SoftMoney = 2, HardMoney = 3);

}  // namespace julienne
