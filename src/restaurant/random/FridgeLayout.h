#pragma once

#include "restaurant/random/Matrix2D.h"
#include "restaurant/recipes/IngredientType.h"
#include "restaurant/recipes/stages/FridgeContainerType.h"

namespace julienne {

/// What a box kind's name says: its footprint and its ingredient.
class FridgeLayout {
public:
    FridgeLayout() = delete;

    /// (columns, rows): (1, 2) for "_1x2", (2, 1) for "_2x1", else one cell.
    static Matrix2D::Position GetSize(FridgeContainerType type);
    /// The ingredient the name gives; None for the fillers and for `Apple_1x2`.
    static IngredientType GetIngredientType(FridgeContainerType type);
};

}  // namespace julienne
