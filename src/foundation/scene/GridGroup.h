#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "foundation/scene/BaseObject.h"

namespace julienne {

/// Lays its children out once, when it first runs, in a grid in its local x-z plane, after putting them in random
/// order. Children beyond the cells keep their places; those added later are not placed.
class GridGroup final : public BaseObject {
public:
    Vector2 cellSize;
    Vector2 spacing;
    int widthCellsCount = 0;
    int heightCellsCount = 0;
    /// Working list; empty between layouts.
    std::vector<Ref<Node>> childs;

    void CalculateGrid();
    /// Re-attaches the listed children in random order (one draw each from the shared generator), emptying the list.
    void MixAll();

    void OnStart() override { CalculateGrid(); }
};

/// A grid's size for the level editor's tools; it does nothing by itself.
class CustomGrid final : public BaseObject {
public:
    struct Int2 {
        int x = 0, y = 0;
    };

    Int2 size;
    Color color;
    bool draw = false;
    Int2 cell{1, 1};

    Int2 Size() const { return size; }
    void SetSize(Int2 value) { size = value; }
};

}  // namespace julienne
