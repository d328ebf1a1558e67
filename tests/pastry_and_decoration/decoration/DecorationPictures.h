#pragma once

#include "DecorationFixture.h"
#include "content/modelling/Props.h"
#include "engine/scene/Template.h"

namespace julienne {

/// For the pictures of a decoration stage: a white plate with a golden pancake stack on `dish`, the food's top on the
/// decoration layer, and the container that holds what lands on it.
inline TestDish& AddPancakeDish(Node& dish) {
    content::AddProp(
        dish, "Plate", content::Cached([] {
            return content::Lathe(
                       content::Fillet({{0, 0}, {7, 0}, {8.5f, 1.2f}, {8.2f, 1.4f}, {6.6f, 0.5f}, {0, 0.5f}}, 0.25f),
                       32)
                .Paint(Color::Hex(0xFFFFFF));
        }),
        Material::Create("lit"));
    content::AddProp(dish, "Food", content::Cached([] {
                         return content::Cylinder(5.6f, 1.4f, 0.6f, 32).Move(0, 1.2f, 0).Paint(Color::Hex(0xE8A443)) +
                                content::Cylinder(5.3f, 1.4f, 0.6f, 32).Move(0, 2.5f, 0).Paint(Color::Hex(0xF0B552));
                     }),
                     Material::Create("lit"));
    Node& top = dish.AddChild("top", {0, 2.7f, 0});
    top.SetLayer("FoodDecoration");
    top.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({9, 1.2f, 9}); });
    Node& food = dish.AddChild("food", {0, 3.2f, 0});
    return dish.Add<TestDish>([&](TestDish& d) {
        d.defaultTransform = &dish;
        d.objectParentTransform = &food;
    });
}

/// The authored hot-dish tools: ketchup, mayonnaise, salt, pepper and the premium chocolate syrup, on their plate.
inline void UseAuthoredHotDishTools(HotDishDecorationLevelStage& stage) {
    using T = HotDishDecorationType;
    stage.decorationInfos = {{T::Ketchup, Template::Named("Decoration.Ketchup")},
                             {T::Mayo, Template::Named("Decoration.Mayo")},
                             {T::Salt, Template::Named("Decoration.Salt")},
                             {T::Pepper, Template::Named("Decoration.Pepper")},
                             {T::Cream, Template::Named("Decoration.ChocoSyrup")}};
    stage.plateTemplate = Template::Named("Decoration.Plate");
}

}  // namespace julienne
