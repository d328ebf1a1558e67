/*
 * A macro stamps out one final stage class per dish, each tying a decoration enumeration and a
 * recipe stage class to the shared BaseDecorationLevelStage template and reporting its own stage
 * type.
 */
#pragma once

#include "pastry_and_decoration/decoration/BaseDecorationLevelStage.h"
#include "restaurant/recipes/stages/FoodDecorationRecipeStages.h"

namespace julienne {

// Type is a bare enumerator name that the macro qualifies with LevelStageType, so a new dish needs
// an enumerator there first. The body has no closing semicolon; each use supplies it.
#define JULIENNE_FOOD_DECORATION_STAGE(Name, Enumeration, Recipe, Type)            \
    class Name final : public BaseDecorationLevelStage<Enumeration, Recipe> {      \
    public:                                                                        \
        LevelStageType StageType() const override { return LevelStageType::Type; } \
    }

JULIENNE_FOOD_DECORATION_STAGE(HotDishDecorationLevelStage, HotDishDecorationType, HotDishDecorationRecipeStage,
                               HotDishDecoration);
JULIENNE_FOOD_DECORATION_STAGE(SaladDecorationLevelStage, SaladDecorationType, SaladDecorationRecipeStage,
                               SaladDecoration);
JULIENNE_FOOD_DECORATION_STAGE(PieDecorationLevelStage, PieDecorationType, PieDecorationRecipeStage, PieDecoration);
JULIENNE_FOOD_DECORATION_STAGE(WaffleDecorationLevelStage, WaffleDecorationType, WaffleDecorationRecipeStage,
                               WaffleDecoration);

#undef JULIENNE_FOOD_DECORATION_STAGE

}  // namespace julienne
