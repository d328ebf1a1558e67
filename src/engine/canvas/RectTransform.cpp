/*
 * Computes a node's position and rectangle from its anchors, and keeps them in step with the
 * parent. The setters and SettleInParent end in Place, which records what it placed, moves the
 * node and settles the children when the rectangle has changed. AnchoredPosition compares the node
 * with that record, so a node moved directly in the meantime keeps its move at the next layout.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/scene/Copy.h"

namespace julienne {

RectTransform& RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    return Place(AnchoredPosition());
}

RectTransform& RectTransform::SetPivot(Vector2 pivot) {
    _pivot = pivot;
    return Place(AnchoredPosition());
}

Vector2 RectTransform::AnchoredPosition() const {
    // Placed at x = 100 with an anchored 20 and since moved to 105, the node reports 25.
    return _anchoredPosition + (GetNode().LocalPosition().XY() - _localPosition);
}

RectTransform& RectTransform::SetAnchoredPosition(Vector2 position) { return Place(position); }

RectTransform& RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    _sizeDelta = sizeDelta;
    return Place(AnchoredPosition());
}

RectTransform& RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // For anchors that span the parent, offsets of 10 and -10 give a size delta of -20 and, with a
    // central pivot, a position of 10 - 10 = 0.
    _sizeDelta = max - min;
    return Place(min + _sizeDelta * _pivot);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](Vector2 at) { return GetNode().TransformPoint(Vector3(_rect.Min() + Size() * at)); };
    return {corner(Align::kBottomLeft), corner(Align::kTopLeft), corner(Align::kTopRight), corner(Align::kBottomRight)};
}

void RectTransform::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const RectTransform&>(source);
    _anchorMin = other._anchorMin;
    _anchorMax = other._anchorMax;
    _pivot = other._pivot;
    _sizeDelta = other._sizeDelta;
    _anchoredPosition = other._anchoredPosition;
    _localPosition = other._localPosition;
    _parent = map(other._parent);
    _rect = other._rect;
}

// Only the direct parent counts: below a node without a RectTransform, the anchors refer to a
// point even if a node further up has a rectangle.
Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    const RectTransform* transform = parent ? parent->Get<RectTransform>() : nullptr;
    return transform ? transform->_rect : Rect{};
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::SettleInParent() {
    // A node that was moved as it changed parents keeps its place; one that was not keeps its anchoring.
    const Vector2 local = GetNode().LocalPosition().XY();
    const bool keepsPlace = _parent != GetNode().Parent() && local != _localPosition;
    // The position is recomputed against the new parent: at local x = 130 with the anchor point at
    // 100, it becomes 30.
    Place(keepsPlace ? local - AnchorPoint(ParentRect()) : AnchoredPosition());
}

RectTransform& RectTransform::Place(Vector2 anchoredPosition) {
    Node& node = GetNode();
    const Rect parent = ParentRect();
    _parent = node.Parent();
    _anchoredPosition = anchoredPosition;
    _localPosition = AnchorPoint(parent) + anchoredPosition;
    node.SetLocalPosition(Vector3(_localPosition, node.LocalPosition().z));

    const Vector2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Children depend on this rectangle alone, not on where the node lies, so a mere move ends
    // here without visiting them.
    if (rect == _rect) return *this;
    _rect = rect;
    for (const Node* child : node.Children()) {
        if (auto* transform = child->Get<RectTransform>()) transform->SettleInParent();
    }
    return *this;
}

}  // namespace julienne
