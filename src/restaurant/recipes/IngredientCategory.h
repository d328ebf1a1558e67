#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// The groups of ingredients whose combinations the recipe book judges. Stored as integers.
NAMED_ENUM(IngredientCategory, Universal = 0, Fruit = 1, Vegetables = 2, Meat = 3, Fish = 4, Mushrooms = 5, Cheese = 6,
           Greens = 7, UniversalSauce = 8, FruitSauce = 9, VegetableSauce = 10, Egg = 11);

}  // namespace julienne
