/*
 * Reads a box kind's footprint and ingredient from its enumerator name, so a new kind must follow
 * the `<ingredient>_<columns>x<rows>` pattern to be laid out properly.
 */
#include "restaurant/random/FridgeLayout.h"

#include <string>

namespace julienne {

Matrix2D::Position FridgeLayout::GetSize(FridgeContainerType type) {
    const std::string name = EnumName(type);
    if (name.ends_with("_1x2")) return {1, 2};
    if (name.ends_with("_2x1")) return {2, 1};
    return {1, 1};
}

IngredientType FridgeLayout::GetIngredientType(FridgeContainerType type) {
    if (type == FridgeContainerType::Apple_1x2) return IngredientType::None;
    const std::string name = EnumName(type);
    const size_t underscore = name.rfind('_');
    if (underscore == std::string::npos) return IngredientType::None;
    std::string kind = name.substr(0, underscore);
    // The ingredient enumeration spells this name with a capital A; without the change the lookup
    // would find nothing and give None.
    if (kind == "Pineapple") kind = "PineApple";
    if (kind == "Empty") return IngredientType::None;
    const std::optional<int> value = EnumTable::Of<IngredientType>().Value(kind);
    return value ? static_cast<IngredientType>(*value) : IngredientType::None;
}

}  // namespace julienne
