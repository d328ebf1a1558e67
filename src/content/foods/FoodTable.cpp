/*
 * Holds the tuning of the sliceable foods in one constant table and makes the material that a food
 * is drawn with. AllFoods and FindFood hand out views into that table, so no row is copied or
 * freed. A row names its design as a function, which runs only when somebody calls it, so reading
 * the table builds no mesh. Searing colours are kept apart in a switch, which also answers for
 * types that have no row.
 */
#include "content/foods/FoodTable.h"

#include <algorithm>

namespace julienne::content {
namespace {

// clang-format off
constexpr Food kFoods[] = {
    // type                            design            juice                 clear  weight cuts minSize
    {IngredientType::Banana,           Banana,           Color::Hex(0xFFE680), 0.0f,  1.0f,  6,   0.55f},
    {IngredientType::GreenApple,       GreenApple,       Color::Hex(0xB4E44A), 0.25f, 1.0f,  6,   0.61f},
    {IngredientType::Eggplant,         Eggplant,         Color::Hex(0xA060C8), 0.05f, 0.8f,  6,   0.67f},
    {IngredientType::Onion,            Onion,            Color::Hex(0xE2A6DA), 0.3f,  0.7f,  6,   0.61f},
    {IngredientType::Tomato,           Tomato,           Color::Hex(0xFA3A24), 0.05f, 1.2f,  6,   0.61f},
    {IngredientType::Carrot,           Carrot,           Color::Hex(0xFF8A1E), 0.05f, 1.4f,  6,   0.53f},
    {IngredientType::Sausage,          Sausage,          Color::Hex(0xE8806A), 0.0f,  0.8f,  6,   0.55f},
    {IngredientType::Steak,            Steak,            Color::Hex(0xD8404A), 0.0f,  1.0f,  7,   0.65f},
    {IngredientType::Cheese,           Cheese,           Color::Hex(0xFFD24A), 0.0f,  0.8f,  6,   0.61f},
    {IngredientType::Strawberry,       Strawberry,       Color::Hex(0xFF3A58), 0.1f,  2.0f,  4,   0.49f},
    {IngredientType::Orange,           Orange,           Color::Hex(0xFFA01E), 0.15f, 1.3f,  6,   0.65f},
    {IngredientType::Salad,            Salad,            Color::Hex(0x8EDA48), 0.15f, 0.6f,  7,   0.76f},
    {IngredientType::Mushroom,         Mushroom,         Color::Hex(0xE6D0AA), 0.05f, 0.8f,  5,   0.53f},
    {IngredientType::Fish,             Fish,             Color::Hex(0xFFB8A4), 0.1f,  0.7f,  6,   0.59f},
    {IngredientType::Leek,             Leek,             Color::Hex(0xB8E47C), 0.2f,  0.8f,  6,   0.55f},
    {IngredientType::DragonFruit,      DragonFruit,      Color::Hex(0xFF4CA0), 0.1f,  1.1f,  6,   0.66f},
    {IngredientType::PineApple,        PineApple,        Color::Hex(0xFFD836), 0.2f,  0.7f,  8,   0.79f},
    {IngredientType::Cucumber,         Cucumber,         Color::Hex(0xA6E070), 0.35f, 0.9f,  7,   0.59f},
    {IngredientType::BellPepperRed,    BellPepperRed,    Color::Hex(0xF53424), 0.15f, 0.9f,  6,   0.61f},
    {IngredientType::BellPepperYellow, BellPepperYellow, Color::Hex(0xFFD21E), 0.15f, 0.9f,  6,   0.61f},
    {IngredientType::Egg,              Egg,              Color::Hex(0xFFD650), 0.0f,  1.0f,  4,   0.53f},
    {IngredientType::FishSteak,        FishSteak,        Color::Hex(0xFF8A58), 0.05f, 0.9f,  6,   0.59f},
    {IngredientType::Kiwi,             Kiwi,             Color::Hex(0x86D02C), 0.15f, 1.8f,  5,   0.54f},
    {IngredientType::Lemon,            Lemon,            Color::Hex(0xFFF060), 0.35f, 1.3f,  5,   0.54f},
    {IngredientType::Pear,             Pear,             Color::Hex(0xE6EA7C), 0.25f, 1.0f,  6,   0.61f},
    {IngredientType::Radish,           Radish,           Color::Hex(0xFF8AA8), 0.25f, 1.0f,  4,   0.47f},
    {IngredientType::Shrimp,           Shrimp,           Color::Hex(0xFFA684), 0.1f,  0.9f,  4,   0.49f},
    {IngredientType::Watermelon,       Watermelon,       Color::Hex(0xFF4A5A), 0.2f,  0.7f,  9,   0.91f},
};
// clang-format on

}  // namespace

// The span covers a constant with static lifetime, so it and the addresses of its rows stay valid
// for the whole run.
std::span<const Food> AllFoods() { return kFoods; }

// Red, green and blue give the target and alpha the share of the way towards it, from 0.55 for
// many vegetables to 0.9 for steak. A new type falls to the default until it gets a case.
Color SearedTint(IngredientType type) {
    using I = IngredientType;
    switch (type) {
        case I::Egg: return {1.0f, 0.8f, 0.45f, 0.7f};
        case I::Fish:
        case I::FishSteak:
        case I::Shrimp: return {0.96f, 0.72f, 0.48f, 0.7f};
        // Steak and sausage go darkest and furthest, so little of their raw colour stays.
        case I::Steak: return {0.52f, 0.3f, 0.19f, 0.9f};
        case I::Sausage: return {0.68f, 0.38f, 0.22f, 0.85f};
        case I::Mushroom: return {0.62f, 0.44f, 0.3f, 0.75f};
        case I::Onion:
        case I::Leek: return {0.9f, 0.62f, 0.32f, 0.7f};
        case I::Cheese: return {0.98f, 0.7f, 0.36f, 0.7f};
        case I::Eggplant:
        case I::Tomato:
        case I::Carrot:
        case I::BellPepperRed:
        case I::BellPepperYellow:
        case I::Cucumber:
        case I::Radish: return {0.72f, 0.42f, 0.24f, 0.55f};  // they keep their colour, with darker patches
        // Salad and types without a row land here too, so the function has an answer for each
        // type.
        default: return {0.92f, 0.64f, 0.34f, 0.55f};         // fruit and the rest caramelise
    }
}

// White leaves the texture's colours as painted. Only the searing tint depends on the type, so a
// type without a row gets a material as well.
MaterialPtr FoodMaterial(IngredientType type, TexturePtr texture) {
    MaterialPtr material = Material::Create("food", Color::White(), std::move(texture));
    material->SetColor("_GrillColor", SearedTint(type));
    return material;
}

// Compares rows one by one and returns the first match, so a second row of the same type would
// never be found. The pointer leads into the constant table and needs no release.
const Food* FindFood(IngredientType type) {
    const Food* food = std::ranges::find(kFoods, type, &Food::type);
    return food != std::end(kFoods) ? food : nullptr;
}

}  // namespace julienne::content
