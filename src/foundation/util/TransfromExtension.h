#pragma once

#include "foundation/util/TransformData.h"

namespace julienne {

class Component;
class Node;
class RectTransform;

/// Placing nodes: resetting, changing one coordinate, saving and restoring a local pose, and world scale.
class TransfromExtension {
public:
    TransfromExtension() = delete;

    /// Local position zero, rotation identity, scale one.
    static void ResetTransform(Node& node);
    static void SetGlobalX(Node& node, float x);
    static void SetGlobalY(Node& node, float y);
    static void SetGlobalZ(Node& node, float z);
    static void SetLocalX(Node& node, float x);
    static void SetLocalY(Node& node, float y);
    static void SetLocalZ(Node& node, float z);
    static void SetLocalScaleX(Node& node, float x);
    static void SetLocalScaleY(Node& node, float y);
    static void SetLocalScaleZ(Node& node, float z);
    /// Through the local Euler angles, in degrees.
    static void SetLocalRotationX(Node& node, float degrees);
    static void SetLocalRotationY(Node& node, float degrees);
    static void SetLocalRotationZ(Node& node, float degrees);
    static TransformData GetLocalData(const Node& node);
    static void SetLocalData(Node& node, const TransformData& data);
    /// Makes the world scale `scale`, as far as the parents' scale is axis-aligned. Axes whose world scale is 0 are
    /// left as they are, since no local scale can undo it.
    static void SetGlobalScale(Node& node, Vector3 scale);
};

class ComponentExtensions {
public:
    ComponentExtensions() = delete;
    /// The rectangle of the component's node, or null for a node that is not laid out in a canvas.
    static RectTransform* rectTransform(const Component& component);
};

/// Conversions between plane and space vectors; a plane vector stands for x and y.
class VectorExtension {
public:
    VectorExtension() = delete;
    static Vector2 ToVector2(Vector3 v) { return v.XY(); }
    static Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0}; }
    static Vector3 Add(Vector3 a, Vector2 b) { return {a.x + b.x, a.y + b.y, a.z}; }
    static Vector2 Add(Vector2 a, Vector3 b) { return {a.x + b.x, a.y + b.y}; }
    static Vector3 Sub(Vector3 a, Vector2 b) { return {a.x - b.x, a.y - b.y, a.z}; }
    static Vector2 Sub(Vector2 a, Vector3 b) { return {a.x - b.x, a.y - b.y}; }
};

}  // namespace julienne
