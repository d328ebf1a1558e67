#pragma once

#include "pastry_and_decoration/decoration/UIFoodDecorationLevelStage.h"

namespace julienne {

#define JULIENNE_DECORATION_DISPLAY(Name, Type)                                    \
    class Name final : public UIFoodDecorationLevelStage {                         \
    public:                                                                        \
        LevelStageType StageType() const override { return LevelStageType::Type; } \
    }

JULIENNE_DECORATION_DISPLAY(UIHotDishDecorationLevelStage, HotDishDecoration);
JULIENNE_DECORATION_DISPLAY(UIDrinkDecorationLevelStage, DrinkDecoration);
JULIENNE_DECORATION_DISPLAY(UISaladDecorationLevelStage, SaladDecoration);
JULIENNE_DECORATION_DISPLAY(UIPieDecorationLevelStage, PieDecoration);
JULIENNE_DECORATION_DISPLAY(UIWaffleDecorationLevelStage, WaffleDecoration);

#undef JULIENNE_DECORATION_DISPLAY

}  // namespace julienne
