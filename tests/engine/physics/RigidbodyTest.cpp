/*
 * Checks that a body's centre of mass and inertia follow its colliders, and that a copied body
 * stands on its own. One test swaps the mesh of a live body's collider and reads the mass
 * properties back with no physics step between; the other copies a tree with colliders on child
 * nodes and lets both bodies fall.
 */
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class RigidbodyTest : public EngineTest {};

MeshPtr BoxPoints(Vector3 min, Vector3 max) {
    Mesh mesh;
    // Bits 0, 1 and 2 of i pick the maximum on x, y and z: i = 5 gives (max.x, min.y, max.z).
    for (int i = 0; i < 8; ++i) {
        mesh.vertices.push_back({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
    }
    return Share(std::move(mesh));
}

TEST_F(RigidbodyTest, CentreOfMassAndInertiaFollowTheHullAtOnceAfterASwap) {
    Node& node = Node::Create("Piece");
    auto& hull = node.Add<ConvexCollider>([](ConvexCollider& c) { c.SetMesh(BoxPoints({2, 0, 0}, {4, 1, 1})); });
    auto& body = node.Add<Rigidbody>([](Rigidbody& b) { b.SetMass(2); });
    EXPECT_EQ(body.CenterOfMass(), Vector3(3, 0.5f, 0.5f));
    // A 2 x 1 x 1 box of mass 2: m (b^2 + c^2) / 12.
    const Vector3 inertia = body.InertiaTensor();
    const Quaternion axes = body.InertiaTensorRotation();
    // The principal axes may come in any order, so the one along x is looked up first. Its moment
    // is 2 * (1 + 1) / 12 = 1/3; the other two are 2 * (4 + 1) / 12 = 5/6.
    const Vector3 alongX = Abs(axes * Vector3::Right());
    const int longAxis = alongX.x > 0.99f ? 0 : (Abs(axes * Vector3::Up()).x > 0.99f ? 1 : 2);
    EXPECT_NEAR(inertia[longAxis], 2 * 2.0f / 12, 1e-4f);
    EXPECT_NEAR(inertia[(longAxis + 1) % 3], 2 * 5.0f / 12, 1e-4f);

    // A sliver swapped in on the live body: right in the same call, finite and positive.
    hull.SetMesh(BoxPoints({-1, 5, -1}, {1, 5.0001f, 1}));
    EXPECT_LT(Distance(body.CenterOfMass(), {0, 5, 0}), 1e-3f);
    for (int axis = 0; axis < 3; ++axis) EXPECT_GT(body.InertiaTensor()[axis], 0);
    // An impulse of 10 on mass 2 gives a speed of 5; applied 1 unit beside the centre, it also
    // turns the body about z.
    body.AddForceAtPosition({0, 10, 0}, {1, 5, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body.Velocity().y, 5, 1e-4f);
    EXPECT_GT(std::abs(body.AngularVelocity().z), 0.1f);
}

TEST_F(RigidbodyTest, ACopiedPieceIsABodyOfItsOwnWithTheSameSettingsAndChildColliders) {
    Node& piece = Node::Create("Piece").SetLocalPosition({0, 10, 0});
    piece.Add<Rigidbody>([](Rigidbody& body) {
        body.SetDrag(3);
        body.SetMass(4);
    });
    // Two balls on child nodes, one twice the other's radius: the centre of mass lies 8/9 of the way to the big one.
    Node::Create("Small", &piece).SetLocalPosition({-2, 0, 0}).Add<SphereCollider>();
    Node::Create("Big", &piece).SetLocalPosition({2, 0, 0}).Add<SphereCollider>([](SphereCollider& s) {
        s.SetRadius(1);
    });
    const Rigidbody& body = *piece.Get<Rigidbody>();
    EXPECT_LT(Distance(body.CenterOfMass(), {-2 + 4 * 8 / 9.0f, 0, 0}), 1e-4f);
    EXPECT_EQ(body.Colliders().size(), 2u);

    Node& copy = Copy(piece, nullptr, true);
    const Rigidbody& twin = *copy.Get<Rigidbody>();
    EXPECT_NE(&twin, &body);
    EXPECT_EQ(twin.Drag(), 3);
    EXPECT_EQ(twin.Mass(), 4);
    EXPECT_LT(Distance(twin.CenterOfMass(), body.CenterOfMass()), 1e-5f);
    EXPECT_EQ(twin.Colliders().size(), 2u);
    // Moved 20 units aside at the same height, the copy falls without touching the piece.
    copy.SetPosition({20, 10, 0});
    Wait(0.5f);
    EXPECT_NEAR(copy.Position().y, piece.Position().y, 1e-3f) << "both fall alike, apart";
    EXPECT_LT(piece.Position().y, 10);
}

}  // namespace
}  // namespace julienne
