#pragma once

#include <vector>

#include "engine/canvas/RectTransform.h"

namespace julienne {

/// Places the active children that have a rectangle, late in every frame. It leaves their sizes, scales and rotations
/// alone; to animate the position of one, move a node inside it.
class LayoutGroup : public Component {
public:
    /// Where the children sit in the group's rectangle.
    Vector2 alignment = Align::kCenter;

    /// For callers that need the places before the frame ends.
    void Arrange();

    void OnLateUpdate() override { Arrange(); }
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    virtual void Place(const std::vector<RectTransform*>& children, const Rect& area) = 0;
    static void MoveCorner(RectTransform& child, Vector2 lowerLeft);
};

/// A layout group that lines its children up along one axis.
class LinearLayoutGroup : public LayoutGroup {
public:
    /// The gap between neighbours.
    float spacing = 0;

    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}
    void Place(const std::vector<RectTransform*>& children, const Rect& area) override;

private:
    int _axis;
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// A column, from top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Rows of equal cells in reading order, with a child in the middle of each.
class GridLayoutGroup final : public LayoutGroup {
public:
    int columns = 3;
    Vector2 cellSize{100, 100};
    Vector2 spacing;

    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    void Place(const std::vector<RectTransform*>& children, const Rect& area) override;
};

}  // namespace julienne
