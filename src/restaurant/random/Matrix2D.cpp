/*
 * Keeps the shelf as a flat, row-ordered cell list and finds room for boxes in it. Placement
 * checks every cell a box would cover before it marks one, so a failed try leaves the grid as it
 * was.
 */
#include "restaurant/random/Matrix2D.h"

#include <algorithm>

namespace julienne {

Matrix2D::Matrix2D(Position size)
    : _size{std::max(0, size.x), std::max(0, size.y)},
      _cells(static_cast<size_t>(_size.x), std::vector<Cell>(static_cast<size_t>(_size.y))) {
    // Rows must be the outer loop: CellAt computes indexes from this order, and TryPlace takes its
    // first fit from it.
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) _cellsList.push_back(Cell{FridgeContainerType::None, true, {x, y}});
    }
}

bool Matrix2D::HasEmpty() const {
    return std::any_of(_cellsList.begin(), _cellsList.end(), [](const Cell& cell) { return cell.isEmpty; });
}

const Matrix2D::Cell* Matrix2D::CellAt(int x, int y) const {
    // Both axes need checking: with three columns, x = 3 in row 0 would otherwise give index 3,
    // the first cell of row 1.
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) return nullptr;
    return &_cellsList[static_cast<size_t>(y * _size.x + x)];
}

std::optional<Matrix2D::Position> Matrix2D::TryPlace(Position cellSize, FridgeContainerType type) {
    const auto fits = [&](const Cell& anchor) {
        for (int dy = 0; dy < cellSize.y; ++dy) {
            for (int dx = 0; dx < cellSize.x; ++dx) {
                if (dx > 0 && dy > 0) continue;  // boxes are a row or a column of cells
                const Cell* cell = CellAt(anchor.position.x + dx, anchor.position.y + dy);
                if (!cell || !cell->isEmpty) return false;
            }
        }
        return true;
    };
    for (const Cell& anchor : _cellsList) {
        if (!fits(anchor)) continue;
        const Position position = anchor.position;
        for (int dy = 0; dy < cellSize.y; ++dy) {
            for (int dx = 0; dx < cellSize.x; ++dx) {
                if (dx > 0 && dy > 0) continue;
                // Not null here, since `fits` has just visited the same cells.
                Cell* cell = CellAt(position.x + dx, position.y + dy);
                cell->isEmpty = false;
                cell->type = type;
            }
        }
        return position;
    }
    return std::nullopt;
}

}  // namespace julienne
