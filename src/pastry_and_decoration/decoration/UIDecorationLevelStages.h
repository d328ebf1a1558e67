#pragma once

#include <typeindex>

#include "pastry_and_decoration/decoration/DecorationTypes.h"
#include "pastry_and_decoration/decoration/DrinkDecorationType.h"
#include "pastry_and_decoration/decoration/FoodDecorationLevelStage.h"
#include "pastry_and_decoration/decoration/UIFoodDecorationLevelStage.h"

namespace julienne {

/// The decoration display of one dish family, T being its decoration type.
template <class T>
class UIBaseDecorationLevelStage : public UIFoodDecorationLevelStage {
protected:
    bool Serves(const FoodDecorationLevelStage& stage) const override {
        return stage.DecorationType() == std::type_index(typeid(T));
    }
};

#define JULIENNE_DECORATION_DISPLAY(Name, Enumeration, Type)                       \
    class Name final : public UIBaseDecorationLevelStage<Enumeration> {            \
    public:                                                                        \
        LevelStageType StageType() const override { return LevelStageType::Type; } \
    }

JULIENNE_DECORATION_DISPLAY(UIHotDishDecorationLevelStage, HotDishDecorationType, HotDishDecoration);
// The drink's stage is not a food decoration stage: its display shows title and hints only.
JULIENNE_DECORATION_DISPLAY(UIDrinkDecorationLevelStage, DrinkDecorationType, DrinkDecoration);
JULIENNE_DECORATION_DISPLAY(UISaladDecorationLevelStage, SaladDecorationType, SaladDecoration);
JULIENNE_DECORATION_DISPLAY(UIPieDecorationLevelStage, PieDecorationType, PieDecoration);
JULIENNE_DECORATION_DISPLAY(UIWaffleDecorationLevelStage, WaffleDecorationType, WaffleDecoration);

#undef JULIENNE_DECORATION_DISPLAY

}  // namespace julienne
