#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// The kinds of food (1-39), sauce (100-107) and topping (200-217). The numbers are stored and must not change.
NAMED_ENUM(IngredientType, None = 0, Banana = 1, GreenApple = 2, Eggplant = 3, Onion = 4, Tomato = 5, Carrot = 6,
           Sausage = 7, Steak = 8, Cheese = 9, Strawberry = 10, Orange = 11, Salad = 12, Mushroom = 13, Fish = 14,
           Leek = 15, DragonFruit = 16, PineApple = 17, Cucumber = 18, Pie = 20, BellPepperRed = 30,
           BellPepperYellow = 31, Egg = 32, FishSteak = 33, Kiwi = 34, Lemon = 35, Pear = 36, Radish = 37, Shrimp = 38,
           Watermelon = 39, Ketchup = 100, Mayonnaise = 101, Tabasco = 102, Barbeque = 103, ChocoSyrop = 104,
           Cream = 105, MapleSyrop = 106, Yogurt = 107, ChocoChip = 200, Pepper = 201, Salt = 202, Cherry = 203,
           DryChili = 204, Flowers = 205, Greens = 206, MMS = 207, Sesame = 208, Sprinkles = 209, Bacon = 210,
           CandyCorn = 211, Olives = 212, Pretzels = 213, Anchovies = 214, Blueberry = 215, Mints = 216,
           PotatoChips = 217, Any = 2147483647);

/// Hash and equality for tables keyed by ingredient.
struct IngredientTypeComparer {
    size_t operator()(IngredientType type) const { return static_cast<size_t>(type); }
    bool operator()(IngredientType a, IngredientType b) const { return a == b; }
};

}  // namespace julienne
