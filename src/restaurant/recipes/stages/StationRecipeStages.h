#pragma once

#include "restaurant/recipes/RecipeStage.h"
// The frying pan, the blender, the drink machine, the glass, the pastry stations and the decorations have grown their
// own classes.
#include "pastry_and_decoration/decoration/DrinkDecorationRecipeStage.h"
#include "pastry_and_decoration/dough/DoughRecipeStage.h"
#include "pastry_and_decoration/oven/BakerRecipeStage.h"
#include "pastry_and_decoration/waffle/WafflemakerRecipeStage.h"
#include "restaurant/recipes/stages/FoodDecorationRecipeStages.h"
#include "stations/blender/BlenderRecipeStage.h"
#include "stations/drink/DrinkRecipeStage.h"
#include "stations/frying_pan/FryingPanRecipeStage.h"
#include "stations/glass/GlassRecipeStage.h"

namespace julienne {

/// The recipe data of the stations that need nothing beyond the common penalties so far. Each station adds its own
/// fields to its class as it grows; the class names are the "$type" of the stage assets.
#define JULIENNE_STATION_RECIPE_STAGE(Name, Type)                                              \
    class Name : public RecipeStage {                                                          \
    public:                                                                                    \
        LevelStageType CurrentLevelStageType() const override { return LevelStageType::Type; } \
    }

JULIENNE_STATION_RECIPE_STAGE(PlateRecipeStage, PlateStage);
JULIENNE_STATION_RECIPE_STAGE(BowlRecipeStage, Bowl);
JULIENNE_STATION_RECIPE_STAGE(PiePlateRecipeStage, PiePlate);
JULIENNE_STATION_RECIPE_STAGE(WafflePlateRecipeStage, WafflePlate);
JULIENNE_STATION_RECIPE_STAGE(CleanRecipeStage, Clean);

#undef JULIENNE_STATION_RECIPE_STAGE

/// Lets the stage assets name these classes, and the fridge and cutting-board ones, by "$type".
void RegisterRecipeStageTypes();

}  // namespace julienne
