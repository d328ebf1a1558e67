/*
 * Writes a node's placement either whole or one coordinate at a time. The single-axis setters read
 * the current vector, swap one component and write the whole vector back, so the other two keep
 * the values just read. GetLocalData and SetLocalData form a pair that saves and restores a pose
 * relative to the parent.
 */
#include "foundation/util/TransfromExtension.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Node.h"

namespace julienne {

void TransfromExtension::ResetTransform(Node& node) {
    node.SetLocalPosition(Vector3::Zero());
    node.SetLocalRotation(Quaternion::Identity());
    node.SetLocalScale(Vector3::One());
}

void TransfromExtension::SetGlobalX(Node& node, float x) { node.SetPosition(node.Position().WithX(x)); }
void TransfromExtension::SetGlobalY(Node& node, float y) { node.SetPosition(node.Position().WithY(y)); }
void TransfromExtension::SetGlobalZ(Node& node, float z) { node.SetPosition(node.Position().WithZ(z)); }
void TransfromExtension::SetLocalX(Node& node, float x) { node.SetLocalPosition(node.LocalPosition().WithX(x)); }
void TransfromExtension::SetLocalY(Node& node, float y) { node.SetLocalPosition(node.LocalPosition().WithY(y)); }
void TransfromExtension::SetLocalZ(Node& node, float z) { node.SetLocalPosition(node.LocalPosition().WithZ(z)); }
void TransfromExtension::SetLocalScaleX(Node& node, float x) { node.SetLocalScale(node.LocalScale().WithX(x)); }
void TransfromExtension::SetLocalScaleY(Node& node, float y) { node.SetLocalScale(node.LocalScale().WithY(y)); }
void TransfromExtension::SetLocalScaleZ(Node& node, float z) { node.SetLocalScale(node.LocalScale().WithZ(z)); }

void TransfromExtension::SetLocalRotationX(Node& node, float degrees) {
    node.SetLocalEulerAngles(node.LocalEulerAngles().WithX(degrees));
}
void TransfromExtension::SetLocalRotationY(Node& node, float degrees) {
    node.SetLocalEulerAngles(node.LocalEulerAngles().WithY(degrees));
}
void TransfromExtension::SetLocalRotationZ(Node& node, float degrees) {
    node.SetLocalEulerAngles(node.LocalEulerAngles().WithZ(degrees));
}

// The braces fill TransformData in its declared order; position and scale share a type, so
// swapping them would still compile.
TransformData TransfromExtension::GetLocalData(const Node& node) {
    return {node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
}

// The values are relative to the parent, so a node that has since moved to another parent lands
// elsewhere in the world.
void TransfromExtension::SetLocalData(Node& node, const TransformData& data) {
    node.SetLocalPosition(data.position);
    node.SetLocalRotation(data.rotation);
    node.SetLocalScale(data.scale);
}

void TransfromExtension::SetGlobalScale(Node& node, Vector3 scale) {
    const Vector3 world = node.WorldScale();
    Vector3 local = node.LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
        // Scales the local value by wanted over current world scale. With local 2, world 4 and a
        // wanted 6, the local becomes 2 * 6 / 4 = 3, which the parent's factor of 2 turns into 6.
        if (world[axis] != 0) local[axis] *= scale[axis] / world[axis];
    }
    node.SetLocalScale(local);
}

RectTransform* ComponentExtensions::rectTransform(const Component& component) {
    return component.GetNode().Get<RectTransform>();
}

}  // namespace julienne
