/*
 * Checks that the transform helpers keep local and world values apart, and that a component can
 * find the RectTransform on its node. The placement test changes one child step by step, so its
 * later checks build on the earlier ones.
 */
#include <gmock/gmock.h>

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Node.h"
#include "foundation/util/TransfromExtension.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using TE = TransfromExtension;
using TransfromExtensionTest = EngineTest;

TEST_F(TransfromExtensionTest, PlacingUnderAParent) {
    Node& parent = Node::Create("parent");
    // The parent is moved, turned and scaled so that mixing up local and world values changes the
    // results.
    parent.SetPosition({5, 1, 2}).SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(2);
    Node& child = parent.AddChild("child", {3, 3, 3}, {10, 20, 30});
    child.SetLocalScale({4, 5, 6});

    const TransformData saved = TE::GetLocalData(child);
    // With its local values reset, the child coincides with its parent, including the parent's
    // scale of 2.
    TE::ResetTransform(child);
    EXPECT_EQ(child.Position(), parent.Position());
    EXPECT_EQ(child.Rotation(), parent.Rotation());
    EXPECT_EQ(child.WorldScale(), Vector3(2, 2, 2));

    TE::SetLocalData(child, saved);
    EXPECT_EQ(child.LocalPosition(), Vector3(3, 3, 3));
    EXPECT_EQ(child.LocalRotation(), Quaternion::Euler(10, 20, 30));
    EXPECT_EQ(child.LocalScale(), Vector3(4, 5, 6));

    const Vector3 before = child.Position();
    TE::SetGlobalY(child, -7);
    EXPECT_EQ(child.Position(), Vector3(before.x, -7, before.z));

    TE::SetGlobalScale(child, {1, 1, 1});
    // World scale 1 under a parent scaled by 2 needs a local scale of 1 / 2 = 0.5.
    EXPECT_EQ(child.LocalScale(), Vector3(0.5f, 0.5f, 0.5f));

    TE::SetLocalRotationY(child, 45);
    EXPECT_NEAR(child.LocalEulerAngles().y, 45, 1e-3f);
}

TEST_F(TransfromExtensionTest, TheRectangleOfAComponent) {
    struct Marker final : Component {};
    Node& laidOut = Node::Create("laid out");
    RectTransform& rectangle = laidOut.Add<RectTransform>();
    EXPECT_EQ(ComponentExtensions::rectTransform(laidOut.Add<Marker>()), &rectangle);
    // A node without a RectTransform gives null.
    EXPECT_EQ(ComponentExtensions::rectTransform(Node::Create("plain").Add<Marker>()), nullptr);
}

}  // namespace
}  // namespace julienne
