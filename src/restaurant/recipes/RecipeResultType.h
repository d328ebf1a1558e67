#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// The kind of dish: it picks the order bubble's picture, the customer's eating or drinking and the template of a
/// generated recipe. Stored as integers.
NAMED_ENUM(RecipeResultType, None = 0, HotDish = 1, Drink = 2, Salad = 3, Pie = 4, Waffle = 5);

}  // namespace julienne
