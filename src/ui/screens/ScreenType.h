#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// The full screens, as their templates are keyed. Values 6 to 9 are not used.
NAMED_ENUM(ScreenType, None = 0, GameScreen = 1, Shop = 2, SecondChance = 3, DefaultResultScreen = 4,
           DefaultResultScreenFail = 5, PrizeMachine = 10, ShopBox = 11, LoseScreen = 12, CustomerScreen = 13,
           ContentUnlockScreen = 14, DayResult = 15, Hub = 16, RewardCustomer = 17, RewardIngredientsScreen = 18);

}  // namespace julienne
