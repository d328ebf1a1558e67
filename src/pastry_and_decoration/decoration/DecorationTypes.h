/*
 * Names the states of a decoration and, for each dish family, the decorations it can take. The
 * families number the same topping differently, so a stored number means something only together
 * with its own enum: Ketchup is 4 on a hot dish, 1 on a salad and 7 on a pie or waffle.
 */
#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// A decoration's life on the stage: made and never started, started once and put back, or in use.
NAMED_ENUM(FoodDecorationState, None = 0, Inactive = 1, Active = 2);

/// What can go on each dish family. Values are stored in recipe assets; keep them.
NAMED_ENUM(HotDishDecorationType, None = 0, Barbeque = 1, ChocoSyrup = 2, Cream = 3, Ketchup = 4, MapleSyrup = 5,
           Mayo = 6, Tabasco = 7, Yogurt = 8, Cherry = 9, ChocoChip = 10, DryChili = 11, Flowers = 12, Greens = 13,
           MMS = 14, Pepper = 15, Salt = 16, Sesame = 17, Sprinkles = 18, Bacon = 19, CandyCorn = 20, Olives = 21,
           Pretzels = 22, Anchovies = 23, Blueberry = 24, Mints = 25, PotatoChips = 26);
// From Yogurt = 8 up, the numbers match those of the hot dish; below that they differ, and Oil
// stands here while Mayo does not.
NAMED_ENUM(SaladDecorationType, None = 0, Ketchup = 1, Oil = 2, Tabasco = 3, Barbeque = 4, ChocoSyrop = 5, Cream = 6,
           MapleSyrop = 7, Yogurt = 8, Cherry = 9, ChocoChip = 10, DryChili = 11, Flowers = 12, Greens = 13, MMS = 14,
           Pepper = 15, Salt = 16, Sesame = 17, Sprinkles = 18, Bacon = 19, CandyCorn = 20, Olives = 21, Pretzels = 22,
           Anchovies = 23, Blueberry = 24, Mints = 25, PotatoChips = 26);
// The hot dish's values 1 to 26 reappear here shifted by 3, so PotatoChips is 29 and not 26; Cream
// moves to CreamSauce = 6 and Cherry to CherryPart = 12.
NAMED_ENUM(PieDecorationType, None = 0, Berry = 1, Cream = 2, Star = 3, Barbeque = 4, ChocoSyrup = 5, CreamSauce = 6,
           Ketchup = 7, MapleSyrup = 8, Mayo = 9, Tabasco = 10, Yogurt = 11, CherryPart = 12, ChocoChip = 13,
           DryChili = 14, Flowers = 15, Greens = 16, MMS = 17, Pepper = 18, Salt = 19, Sesame = 20, Sprinkles = 21,
           Bacon = 22, CandyCorn = 23, Olives = 24, Pretzels = 25, Anchovies = 26, Blueberry = 27, Mints = 28,
           PotatoChips = 29);
// Has the same names and numbers as the pie list.
NAMED_ENUM(WaffleDecorationType, None = 0, Berry = 1, Cream = 2, Star = 3, Barbeque = 4, ChocoSyrup = 5, CreamSauce = 6,
           Ketchup = 7, MapleSyrup = 8, Mayo = 9, Tabasco = 10, Yogurt = 11, CherryPart = 12, ChocoChip = 13,
           DryChili = 14, Flowers = 15, Greens = 16, MMS = 17, Pepper = 18, Salt = 19, Sesame = 20, Sprinkles = 21,
           Bacon = 22, CandyCorn = 23, Olives = 24, Pretzels = 25, Anchovies = 26, Blueberry = 27, Mints = 28,
           PotatoChips = 29);

}  // namespace julienne
