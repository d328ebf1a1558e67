#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// The stations of a level. The numbers key stage templates, recipe stages, displays, camera presets and ratings, and
/// are stored in recipe records, so they must not change. Types 1 to 4 and 10 have no stage class.
NAMED_ENUM(LevelStageType, None = 0, DragObjects = 1, CutObjects = 2, CleanTable = 3, Grill = 4, PutOnPlate = 10,
           CuttingBoardStage = 20, FryingPanStage = 21, PlateStage = 22, BlenderStage = 23, Glass = 24, Bowl = 25,
           Fridge = 26, Dough = 27, Baker = 28, PiePlate = 29, Wafflemaker = 30, WafflePlate = 31,
           HotDishDecoration = 32, DrinkDecoration = 33, SaladDecoration = 34, PieDecoration = 35,
           WaffleDecoration = 36, Drink = 50, Clean = 51);

}  // namespace julienne
