// The half of Node that deals with position, rotation and scale.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace julienne {

namespace {

constexpr float kCollapsedScale = 1e-6f;

/// Replaces each axis that is scaled to nothing by 1, so that it can be divided by.
Vector3 Uncollapsed(Vector3 scale) {
    // Signs and small but usable scales survive: (2, 0, -3) becomes (2, 1, -3).
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) < kCollapsedScale) scale[axis] = 1.0f;
    }
    return scale;
}

Vector3 Divide(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

/// How much a matrix stretches each of the axes that `rotation` gives.
Vector3 ScaleAlong(const Matrix4& matrix, Quaternion rotation) {
    // Each column is the image of one local axis. Turned back by the rotation, its component on
    // that axis is the signed stretch, and any skew is dropped: a column (0, 2, 0) under a
    // rotation that takes x to y gives 2 for x.
    const Quaternion inverse = rotation.Inverse();
    return {(inverse * matrix.columns[0].XYZ()).x, (inverse * matrix.columns[1].XYZ()).y,
            (inverse * matrix.columns[2].XYZ()).z};
}

/// The node's world matrix as it would be if every collapsed axis on the way to it were unscaled.
Matrix4 UncollapsedWorld(const Node* node) {
    if (!node) return {};
    return UncollapsedWorld(node->Parent()) *
           Matrix4::Compose(node->LocalPosition(), node->LocalRotation(), Uncollapsed(node->LocalScale()));
}

bool IsIdentical(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

void Node::SetParent(Node* parent, bool keepWorldPose) {
    if (parent == _parent || (parent && parent->IsChildOf(this))) return;

    // Both values must be read before the node is relinked. The node's own scale is left out here
    // and multiplied in at the end, so an axis that it has scaled to zero stays zero.
    const Matrix4 world = UncollapsedWorld(_parent) * Matrix4::Compose(_localPosition, _localRotation, Vector3::One());
    const Quaternion rotation = Rotation();
    // Has to precede `Link`, after which `Holder` would name the new parent.
    std::erase(Holder()._children, this);
    Link(parent);
    MarkWorldStale();
    if (keepWorldPose) {
        // Converts into the new parent's space, and comes first because the scale below depends on
        // the new local rotation.
        SetPose(world.Translation(), rotation);
        const Matrix4 inherited = UncollapsedWorld(parent) * Matrix4::Compose({}, _localRotation, Vector3::One());
        // Without rotation, a local scale of 3 moved from a parent scaled by 2 to one scaled by 4
        // becomes 3 * 2 / 4 = 1.5, and the world scale stays 6.
        SetLocalScale(_localScale * Divide(ScaleAlong(world, rotation), Uncollapsed(ScaleAlong(inherited, rotation))));
    }

    if (_isAwake) {
        for (Component* component : SubtreeComponents()) component->OnHierarchyChanged();
    }
    // The new parent may differ from the old one in being active.
    UpdateActive();
}

Node& Node::SetLocalPosition(Vector3 position) {
    if (!position.IsFinite()) {
        Log::Error("\"{}\" was given a position that is not a number", _name);
    } else if (!IsIdentical(std::exchange(_localPosition, position), position)) {
        MarkWorldStale();
    }
    return *this;
}

Node& Node::SetLocalRotation(Quaternion rotation) {
    // One NaN or infinite component makes the dot product non-finite, so a single test covers all
    // four.
    if (!std::isfinite(Dot(rotation, rotation))) {
        Log::Error("\"{}\" was given a rotation that is not a number", _name);
        return *this;
    }
    const Quaternion old = std::exchange(_localRotation, rotation.Normalized());
    const Quaternion& now = _localRotation;
    if (old.x != now.x || old.y != now.y || old.z != now.z || old.w != now.w) MarkWorldStale();
    return *this;
}

Node& Node::SetLocalScale(Vector3 scale) {
    if (!scale.IsFinite()) {
        Log::Error("\"{}\" was given a scale that is not a number", _name);
    } else if (!IsIdentical(std::exchange(_localScale, scale), scale)) {
        MarkWorldStale();
    }
    return *this;
}

Quaternion Node::Rotation() const {
    if (_isWorldStale) UpdateWorld();
    return _worldRotation;
}

Vector3 Node::WorldScale() const { return _parent ? ScaleAlong(LocalToWorld(), Rotation()) : _localScale; }

Node& Node::SetPosition(Vector3 position) {
    return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Node& Node::SetRotation(Quaternion rotation) {
    return SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

Node& Node::LookAt(Vector3 worldPoint, Vector3 up) {
    return SetRotation(Quaternion::LookRotation(worldPoint - Position(), up));
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in turn: with position 1 and scale 2 on an axis, 5
    // becomes (5 - 1) / 2 = 2. A collapsed axis is divided by 1.
    return Divide(_localRotation.Inverse() * (inParent - _localPosition), Uncollapsed(_localScale));
}

void Node::MarkWorldStale() {
    // A stale node has only stale descendants, so the walk can stop here.
    if (std::exchange(_isWorldStale, true)) return;
    for (Node* child : _children) child->MarkWorldStale();
}

void Node::UpdateWorld() const {
    const Matrix4 local = Matrix4::Compose(_localPosition, _localRotation, _localScale);
    // `LocalToWorld` refreshes a stale parent, which the next line needs, as it reads the parent's
    // `_worldRotation` directly.
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _worldRotation = _parent ? _parent->_worldRotation * _localRotation : _localRotation;
    _isWorldStale = false;
    // Counts refreshes, not changes: several moves between two reads raise it by one.
    ++_poseVersion;
}

}  // namespace julienne
