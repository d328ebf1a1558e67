/*
 * Shuffles the node's children, then places them row by row around the node's origin.
 * CalculateGrid fills the working list, MixAll empties it while re-attaching the nodes, and the
 * placement reads the new order back from the node.
 */
#include "foundation/scene/GridGroup.h"

#include "foundation/util/ArrayExtention.h"

namespace julienne {

void GridGroup::MixAll() {
    for (const Ref<Node>& child : childs) {
        if (child) child->SetParent(nullptr, true);
    }
    const size_t count = childs.size();
    for (size_t i = 0; i < count; ++i) {
        const Ref<Node> picked = ArrayExtention::RandomObject(childs);
        if (Node* child = picked.Get()) child->SetParent(&CachedTransform(), true);
        // Erasing by handle also drops duplicates of the pick; the number of draws was fixed
        // before the loop.
        std::erase_if(childs, [&](const Ref<Node>& listed) { return listed.GetHandle() == picked.GetHandle(); });
    }
    childs.clear();
}

void GridGroup::CalculateGrid() {
    const int w = widthCellsCount;
    const int h = heightCellsCount;
    const Vector2 gridSize{cellSize.x * w + spacing.x * (w + 1), cellSize.y * h + spacing.y * (h + 1)};
    const Vector2 half = gridSize * 0.5f;

    Node& self = CachedTransform();
    for (Node* child : self.Children()) childs.emplace_back(child);
    MixAll();

    const std::vector<Node*> ordered = self.Children();
    size_t next = 0;
    for (int row = 0; row < h && next < ordered.size(); ++row) {
        for (int column = 0; column < w && next < ordered.size(); ++column) {
            // Cell centre: 2 columns of width 1 with spacing 0.5 span 3.5, so x is -0.75, then
            // 0.75.
            const float x = spacing.x + cellSize.x * 0.5f - half.x + column * (spacing.x + cellSize.x);
            const float z = half.y - spacing.y - cellSize.y * 0.5f - row * (spacing.y + cellSize.y);
            ordered[next++]->SetLocalPosition({x, 0, z});
        }
    }
}

}  // namespace julienne
