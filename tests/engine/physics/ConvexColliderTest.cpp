#include <cmath>

#include "engine/physics/ConvexCollider.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class ConvexColliderTest : public EngineTest {};

/// A ball of points: its hull has far more corners than a collider keeps.
Mesh BallPoints(float radius) {
    Mesh mesh;
    for (int ring = 1; ring < 12; ++ring) {
        const float polar = 3.14159265f * static_cast<float>(ring) / 12;
        for (int step = 0; step < 16; ++step) {
            const float turn = 6.2831853f * static_cast<float>(step) / 16;
            mesh.vertices.push_back({radius * std::sin(polar) * std::cos(turn), radius * std::cos(polar),
                                     radius * std::sin(polar) * std::sin(turn)});
        }
    }
    mesh.vertices.push_back({0, radius, 0});
    mesh.vertices.push_back({0, -radius, 0});
    return mesh;
}

// Hulls of a shared mesh are computed once and handed to every collider of it; each must still get the hull of its
// own mesh and its own limit of corners.
TEST_F(ConvexColliderTest, CollidersOfOneMeshShareAHullThatFollowsTheirMeshAndLimit) {
    const MeshPtr ball = Share(BallPoints(1));
    const auto hullOf = [](MeshPtr mesh, int maxPoints) {
        Node& node = Node::Create("Piece");
        auto& collider = node.Add<ConvexCollider>([&](ConvexCollider& c) {
            c.SetMesh(std::move(mesh));
            c.SetMaxPoints(maxPoints);
        });
        return std::pair{collider.HullPoints(), collider.HullTriangles()};
    };
    const auto first = hullOf(ball, ConvexCollider::kDefaultMaxPoints);
    ASSERT_EQ(static_cast<int>(first.first.size()), ConvexCollider::kDefaultMaxPoints);
    EXPECT_EQ(hullOf(ball, ConvexCollider::kDefaultMaxPoints), first);

    // The same mesh with fewer corners allowed, and a larger ball with the same number of points.
    EXPECT_EQ(hullOf(ball, 8).first.size(), 8u);
    const auto larger = hullOf(Share(BallPoints(2)), ConvexCollider::kDefaultMaxPoints);
    ASSERT_EQ(larger.first.size(), first.first.size());
    for (std::size_t i = 0; i < larger.first.size(); ++i) EXPECT_EQ(larger.first[i], first.first[i] * 2);

    // Another mesh with as many points gets its own hull.
    Mesh edited = BallPoints(1);
    for (Vector3& vertex : edited.vertices) vertex.y *= 3;
    const MeshPtr tall = Share(std::move(edited));
    float top = 0;
    for (const Vector3& point : hullOf(tall, ConvexCollider::kDefaultMaxPoints).first) top = std::max(top, point.y);
    EXPECT_FLOAT_EQ(top, 3);
}

}  // namespace
}  // namespace julienne
