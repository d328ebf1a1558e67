#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// The kinds of fridge box. The suffix is the footprint in cells along x by cells along z; the numbers are stored and
/// must not change. `Apple_1x2` is an old box that holds no ingredient kind.
NAMED_ENUM(FridgeContainerType, None = 0, Empty_1x1 = 1, Empty_1x2 = 2, Empty_2x1 = 3, GreenApple_1x1 = 4,
           Strawberry_1x1 = 5, Onion_1x1 = 6, Banana_2x1 = 7, Tomato_2x1 = 8, Leek_1x2 = 9, Orange_1x1 = 10,
           Eggplant_2x1 = 11, Steak_2x1 = 12, Carrot_1x1 = 13, Cheese_1x1 = 14, Cucumber_1x1 = 15, Mushroom_1x1 = 16,
           DragonFruit_1x2 = 17, Fish_1x2 = 18, Pineapple_2x1 = 19, Salad_2x1 = 20, Sausage_2x1 = 21, Leek_1x1 = 22,
           Strawberry_1x2 = 23, GreenApple_2x1 = 24, Orange_2x1 = 25, Tomato_1x1 = 26, Cucumber_2x1 = 27,
           Apple_1x2 = 28, Banana_1x2 = 29, Carrot_1x2 = 30, Cheese_1x2 = 31, Cucumber_1x2 = 32, Eggplant_1x2 = 33,
           Mushroom_1x2 = 34, Onion_1x2 = 35, Orange_1x2 = 36, Pineapple_1x2 = 37, Salad_1x2 = 38, Sausage_1x2 = 39,
           Steak_1x2 = 40, Tomato_1x2 = 41, DragonFruit_2x1 = 42, Fish_2x1 = 43, Leek_2x1 = 44, Strawberry_2x1 = 45,
           Egg_1x1 = 46, Kiwi_1x1 = 47, Lemon_1x1 = 48, Radish_1x1 = 49, FishSteak_2x1 = 50, Pear_2x1 = 51,
           Watermelon_2x1 = 52, Egg_1x2 = 53, Kiwi_1x2 = 54, Lemon_1x2 = 55, Radish_1x2 = 56, FishSteak_1x2 = 57,
           Pear_1x2 = 58, Watermelon_1x2 = 59);

}  // namespace julienne
