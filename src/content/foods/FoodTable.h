#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <span>

#include "content/foods/FoodDesign.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne::content {

/// One sliceable food and its tuning.
struct Food {
    IngredientType type;
    FoodDesign (*design)();
    /// The colour of its splash, and the one that it gives a drink.
    Color juice;
    float liquidTransparency;
    /// How strongly it colours a drink.
    float liquidWeight;
    /// The strokes that it counts for on the cutting board.
    int maxCuts;
    /// The thinnest slice in units. It is all that limits the number of pieces, so it grows with the food: 0.23 of the
    /// cube root of its bounding volume, which leaves 20 to 35 pieces of most foods after two minutes of chopping and
    /// keeps a full board that long within the frame (docs/performance.md).
    float minSize;
};

/// All sliceable foods, in the order of their types.
std::span<const Food> AllFoods();
/// Null for a type that is not a sliceable food.
const Food* FindFood(IngredientType type);
/// The colour heat turns a food towards, and in alpha how far: an egg goes golden at its edges, a steak brown, fruit
/// caramel, vegetables keep most of their own. The food material's "_GrillColor".
Color SearedTint(IngredientType type);
/// A food material that sears in the food's own way.
MaterialPtr FoodMaterial(IngredientType type, TexturePtr texture);

}  // namespace julienne::content
