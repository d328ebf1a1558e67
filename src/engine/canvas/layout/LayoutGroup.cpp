/*
 * Collects a node's active children that have a rectangle and hands them, in child order, to the
 * subclass's Place together with the group's own rectangle. Each Place works out lower-left
 * corners in the group's space, and MoveCorner turns these into node positions. Sizes are read and
 * never written, so arranging again with the same input gives the same places.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include <algorithm>

namespace julienne {

void LayoutGroup::Arrange() {
    std::vector<RectTransform*> children;
    for (const Node* child : GetNode().Children()) {
        if (!child->ActiveSelf() || child->IsDoomed()) continue;
        if (auto* transform = child->Get<RectTransform>()) children.push_back(transform);
    }
    if (!children.empty()) Place(children, GetNode().GetOrAdd<RectTransform>().GetRect());
}

// A child's rectangle is relative to its node, so taking off its minimum lets the corner land on
// `lowerLeft` whatever the pivot. Depth is kept.
void LayoutGroup::MoveCorner(RectTransform& child, Vector2 lowerLeft) {
    Node& node = child.GetNode();
    const Vector3 position(lowerLeft - child.GetRect().Min(), node.LocalPosition().z);
    if (position != node.LocalPosition()) node.SetLocalPosition(position);
}

void LayoutGroup::CopyFrom(const Component& source, const CopyMap&) {
    alignment = static_cast<const LayoutGroup&>(source).alignment;
}

void LinearLayoutGroup::Place(const std::vector<RectTransform*>& children, const Rect& area) {
    // Starting at minus one gap leaves n - 1 gaps for n children: three of 100 with spacing 10
    // make 320.
    float length = -spacing;
    for (const RectTransform* child : children) length += child->Size()[_axis] + spacing;

    // Alignment shares out the free length: 320 in an area of 500 that starts at -250 begins at
    // -160 when centred. Children longer than the area make the free length negative and stick out
    // by the same shares.
    const float start = area.Min()[_axis] + (area.Size()[_axis] - length) * alignment[_axis];
    float taken = 0;
    for (RectTransform* child : children) {
        const Vector2 size = child->Size();
        Vector2 corner = area.Min() + (area.Size() - size) * alignment;
        // With y up, a column is filled from its top end: heights 100 and 50 with spacing 10 make
        // 160, so the corners lie at 60 and 0 above the start.
        corner[_axis] = start + (_axis == 0 ? taken : length - taken - size.y);
        MoveCorner(*child, corner);
        taken += size[_axis] + spacing;
    }
}

void LinearLayoutGroup::CopyFrom(const Component& source, const CopyMap& map) {
    LayoutGroup::CopyFrom(source, map);
    spacing = static_cast<const LinearLayoutGroup&>(source).spacing;
}

void GridLayoutGroup::Place(const std::vector<RectTransform*>& children, const Rect& area) {
    const int count = static_cast<int>(children.size());
    const int perRow = std::max(1, columns);
    // Rounds up, so 7 children in 3 columns take 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    const auto cells = [this](int across, int up) {
        return (cellSize + spacing) * Vector2{static_cast<float>(across), static_cast<float>(up)};
    };
    // The cell steps include a gap after the last column and row, which is taken off once here.
    // The block is always `perRow` wide, so a short last row begins at the left edge.
    const Vector2 origin = area.Min() + (area.Size() - (cells(perRow, rows) - spacing)) * alignment;
    for (int i = 0; i < count; ++i) {
        const Vector2 cell = origin + cells(i % perRow, rows - 1 - i / perRow);
        MoveCorner(*children[i], cell + (cellSize - children[i]->Size()) / 2);
    }
}

void GridLayoutGroup::CopyFrom(const Component& source, const CopyMap& map) {
    LayoutGroup::CopyFrom(source, map);
    const auto& other = static_cast<const GridLayoutGroup&>(source);
    columns = other.columns;
    cellSize = other.cellSize;
    spacing = other.spacing;
}

}  // namespace julienne
