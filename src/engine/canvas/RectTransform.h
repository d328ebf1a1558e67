#pragma once

#include <array>

#include "engine/canvas/Align.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

namespace julienne {

/// Gives a node a rectangle, laid out from anchors in its parent's rectangle (a point, when the parent has none).
/// The node's origin is the pivot, so moving the node changes the anchored position, and the other way round.
class RectTransform final : public Component {
public:
    /// Fractions of the parent's rectangle.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    RectTransform& SetAnchors(Vector2 min, Vector2 max);
    /// A fraction of this rectangle.
    Vector2 Pivot() const { return _pivot; }
    RectTransform& SetPivot(Vector2 pivot);
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    RectTransform& SetAnchoredPosition(Vector2 position);
    /// How much larger the rectangle is than the span of its anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    RectTransform& SetSizeDelta(Vector2 sizeDelta);

    /// From the lower left anchor to the lower left corner. Setting one corner leaves the other in place.
    Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    RectTransform& SetOffsets(Vector2 min, Vector2 max);
    RectTransform& SetOffsetMin(Vector2 offset) { return SetOffsets(offset, OffsetMax()); }
    RectTransform& SetOffsetMax(Vector2 offset) { return SetOffsets(OffsetMin(), offset); }

    /// In the node's own space.
    const Rect& GetRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    float Width() const { return _rect.width; }
    float Height() const { return _rect.height; }
    /// Whatever the anchors.
    RectTransform& SetSize(Vector2 size) { return SetSizeDelta(size - (Size() - _sizeDelta)); }
    RectTransform& SetWidth(float width) { return SetSize({width, Height()}); }
    RectTransform& SetHeight(float height) { return SetSize({Width(), height}); }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    Vector3 WorldCenter() const { return GetNode().TransformPoint(Vector3(_rect.Center())); }

    void OnAttach() override { SettleInParent(); }
    void OnHierarchyChanged() override { SettleInParent(); }
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    Rect ParentRect() const;
    /// The point of the parent's space that the anchored position counts from.
    Vector2 AnchorPoint(const Rect& parent) const;
    void SettleInParent();
    /// Moves the node and passes a change of size on to the children.
    RectTransform& Place(Vector2 anchoredPosition);

    Vector2 _anchorMin = Align::kCenter;
    Vector2 _anchorMax = Align::kCenter;
    Vector2 _pivot = Align::kCenter;
    Vector2 _sizeDelta;

    // As last placed; the node may have been moved since.
    Vector2 _anchoredPosition;
    Vector2 _localPosition;
    Ref<Node> _parent;
    Rect _rect;
};

}  // namespace julienne
