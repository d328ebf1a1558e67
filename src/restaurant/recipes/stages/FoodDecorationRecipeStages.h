#pragma once

#include "pastry_and_decoration/decoration/BaseDecorationRecipeStage.h"
#include "pastry_and_decoration/decoration/DecorationTypes.h"

namespace julienne {

/// The recipe data of the four food decoration stages; the class names are the "$type" of the stage assets.
#define JULIENNE_FOOD_DECORATION_RECIPE_STAGE(Name, Enumeration, Type)                         \
    class Name : public BaseDecorationRecipeStage<Enumeration> {                               \
    public:                                                                                    \
        LevelStageType CurrentLevelStageType() const override { return LevelStageType::Type; } \
    }

JULIENNE_FOOD_DECORATION_RECIPE_STAGE(HotDishDecorationRecipeStage, HotDishDecorationType, HotDishDecoration);
JULIENNE_FOOD_DECORATION_RECIPE_STAGE(SaladDecorationRecipeStage, SaladDecorationType, SaladDecoration);
JULIENNE_FOOD_DECORATION_RECIPE_STAGE(PieDecorationRecipeStage, PieDecorationType, PieDecoration);
JULIENNE_FOOD_DECORATION_RECIPE_STAGE(WaffleDecorationRecipeStage, WaffleDecorationType, WaffleDecoration);

#undef JULIENNE_FOOD_DECORATION_RECIPE_STAGE

}  // namespace julienne
