#pragma once

#include <functional>

#include "content/modelling/Model.h"

namespace julienne::content {

/// What one food looks like, outside and in. It is drawn with its axis on y and its stalk upwards.
struct FoodDesign {
    using Picture = std::function<Color(Vector2)>;

    /// A closed surface whose uvs, 0 to 1, lead into `skin`.
    Model body;
    /// Stalks, leaves and fins: closed surfaces with painted vertices.
    Model trim;
    Picture skin;

    /// The cut faces, each from -1 to 1 with the skin on the unit circle. A cut across the axis:
    Picture across;
    /// A cut along the axis, stalk upwards; `across` serves when there is none.
    Picture along;
    /// A cut that takes off less than `coreDepth`; `across` serves when there is none.
    Picture shallow;
    float coreDepth = 0.3f;

    /// Whether it lies on its side, with its axis on z.
    bool liesDown = false;
    /// Its pose in its icon, seen from the front and a little above.
    Vector3 iconAngles;
    /// For a food that is known by its inside.
    bool iconIsHalved = false;
};

FoodDesign Banana();
FoodDesign DragonFruit();
FoodDesign GreenApple();
FoodDesign Kiwi();
FoodDesign Lemon();
FoodDesign Orange();
FoodDesign Pear();
FoodDesign PineApple();
FoodDesign Strawberry();
FoodDesign Watermelon();

FoodDesign BellPepperRed();
FoodDesign BellPepperYellow();
FoodDesign Carrot();
FoodDesign Cucumber();
FoodDesign Eggplant();
FoodDesign Leek();
FoodDesign Mushroom();
FoodDesign Onion();
FoodDesign Radish();
FoodDesign Salad();
FoodDesign Tomato();

FoodDesign Cheese();
FoodDesign Egg();
FoodDesign Fish();
FoodDesign FishSteak();
FoodDesign Sausage();
FoodDesign Shrimp();
FoodDesign Steak();

}  // namespace julienne::content
