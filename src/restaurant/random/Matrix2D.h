#pragma once

#include <optional>
#include <vector>

#include "restaurant/recipes/stages/FridgeContainerType.h"

namespace julienne {

/// A grid of shelf cells with first-fit placement of boxes in row order.
class Matrix2D {
public:
    struct Position {
        int x = 0;
        int y = 0;
        bool operator==(const Position&) const = default;
    };
    struct Cell {
        FridgeContainerType type = FridgeContainerType::None;
        bool isEmpty = true;
        /// x is the column, y the row.
        Position position;
    };

    /// `size.x` columns by `size.y` rows, all empty.
    explicit Matrix2D(Position size);

    Position Size() const { return _size; }
    /// Row by row from row 0; the cell at column x, row y has index y × columns + x.
    const std::vector<Cell>& CellsList() const { return _cellsList; }
    std::vector<Cell>& CellsList() { return _cellsList; }
    bool HasEmpty() const;

    /// Places a box of `cellSize` (columns, rows) at the first cell where it fits, which it gives; none, and nothing
    /// changed, when it fits nowhere.
    std::optional<Position> TryPlace(Position cellSize, FridgeContainerType type);

    /// The neighbour in that direction, or none at the edge.
    const Cell* TryUpGetCell(const Cell& current) const { return CellAt(current.position.x, current.position.y + 1); }
    const Cell* TryDownGetCell(const Cell& current) const { return CellAt(current.position.x, current.position.y - 1); }
    const Cell* TryRightGetCell(const Cell& current) const {
        return CellAt(current.position.x + 1, current.position.y);
    }
    const Cell* TryLeftGetCell(const Cell& current) const { return CellAt(current.position.x - 1, current.position.y); }

private:
    const Cell* CellAt(int x, int y) const;
    Cell* CellAt(int x, int y) { return const_cast<Cell*>(static_cast<const Matrix2D&>(*this).CellAt(x, y)); }

    Position _size;
    /// Column by row; made with the grid for editing tools, and never read or filled.
    std::vector<std::vector<Cell>> _cells;
    std::vector<Cell> _cellsList;
};

}  // namespace julienne
