/*
 * Checks mesh containment, throw and lead calculations, random sector draws, closed ranges and
 * child removal against cases small enough to work out by hand. The first four tests pass plain
 * values to the helpers and need no scene. The last one runs on the EngineTest fixture because it
 * builds nodes.
 */
#include <gmock/gmock.h>

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "foundation/util/CommonUtility.h"
#include "foundation/util/Sector.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using CU = CommonUtility;

/// A unit cube about the origin whose faces point outwards.
Mesh Cube() {
    // Bits 0, 1 and 2 of the index choose the sign of x, y and z, so vertex 5 (binary 101) is
    // (0.5, -0.5, 0.5). The face table depends on this numbering.
    Mesh mesh;
    for (int i = 0; i < 8; ++i)
        mesh.vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    // Each face as two triangles, counter-clockwise seen from outside in this left-handed space.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    // Splitting a quad along its first diagonal keeps the winding in both halves: {0, 2, 3, 1}
    // becomes 0 2 3 and 0 3 1.
    for (const auto& f : faces) mesh.triangles.insert(mesh.triangles.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    return mesh;
}

TEST(GeometryExtrasTest, PointsInsideMeshes) {
    const Mesh cube = Cube();
    for (const auto& [point, inside] :
         {std::pair{Vector3{0, 0, 0}, true}, std::pair{Vector3{0.4f, -0.4f, 0.4f}, true},
          std::pair{Vector3{0.6f, 0, 0}, false}, std::pair{Vector3{0, 0, -0.7f}, false}}) {
        EXPECT_EQ(CU::IsPointInsideConvexMesh(cube, point), inside) << point.x << " " << point.y << " " << point.z;
        // The list starts with a stale point. Six hits appended after it would make 7, so the size
        // check for an inside point would fail.
        std::vector<Vector3> hits{{9, 9, 9}};
        EXPECT_EQ(CU::IsPointInsideMesh(cube, point, 10, hits), inside);
        EXPECT_EQ(hits.size() == 6, inside);
    }
    // An empty mesh has no face that could put a point outside, so the answer is true.
    EXPECT_TRUE(CU::IsPointInsideConvexMesh(Mesh{}, {5, 5, 5}));
}

TEST(GeometryExtrasTest, ALaunchAtAnAngleLandsOnTheTarget) {
    // The horizontal offset (6, 8) is 10 long and the drop is 1. At 45 degrees that needs a speed
    // of about 19.07, or 13.48 both along and up, and a flight of about 0.74 seconds.
    const Vector3 from{0, 1, 0}, to{6, 0, 8};
    const float gravity = 40;
    Vector3 velocity;
    ASSERT_TRUE(CU::TryCalculateParabolaFromAngle(from, to, 45, gravity, velocity));
    EXPECT_NEAR(velocity.XZ().Magnitude(), velocity.y, 1e-3f);
    // Where the throw comes back down to the target's height.
    const float t = (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * gravity * (from.y - to.y))) / gravity;
    const Vector3 landing = from + velocity * t + Vector3{0, -0.5f * gravity * t * t, 0};
    EXPECT_NEAR(Distance(landing, to), 0, 1e-2f);
    EXPECT_NEAR(CU::CalculateParabolaFlightTime(from, to, velocity.Magnitude(), 45, gravity), t, 1e-3f);

    // A target at the start fails, and the velocity found earlier must be overwritten with zero.
    EXPECT_FALSE(CU::TryCalculateParabolaFromAngle(from, from, 45, gravity, velocity));
    EXPECT_EQ(velocity, Vector3::Zero());
    EXPECT_EQ(CU::CalculateLinearLeadingTargetPoint({}, {10, 0, 0}, {0, 0, 1}, 10, 0, 0), Vector3(10, 0, 0));
    // Covering 10 units at speed 10 takes one second, in which the target moves one unit along z.
    EXPECT_EQ(CU::CalculateLinearLeadingTargetPoint({}, {10, 0, 0}, {0, 0, 1}, 10, 0, 1), Vector3(10, 0, 1));
}

TEST(GeometryExtrasTest, RandomSectorDirectionsStayInsideTheOpening) {
    const Sector sector{60, 3, 1};
    const Vector3 direction = Vector3{1, 0.5f, 2}.Normalized();
    Random::Seed(11);
    for (int i = 0; i < 200; ++i) {
        // The 60 degrees span the whole opening, so a draw lies at most 30 from the axis; the
        // extra 0.01 absorbs rounding.
        EXPECT_LE(Angle(sector.GetRandomDirection3D({}, direction), direction), 30.01f);
        const Vector3 flat = sector.GetRandomDirection2D({}, Vector3::Forward(), Vector3::Up());
        EXPECT_NEAR(flat.y, 0, 1e-5f);
        EXPECT_LE(Angle(flat, Vector3::Forward()), 30.01f);
        EXPECT_TRUE(sector.IsPointInside3D(sector.GetRandomPoint3D({1, 2, 3}, direction), {1, 2, 3}, direction));
    }
}

TEST(GeometryExtrasTest, ClosedRanges) {
    const Range<int> wide{0, 10}, narrow{2, 5}, invalid{5, 2};
    EXPECT_TRUE(wide.ContainsRange(narrow));
    EXPECT_TRUE(narrow.IsInsideRange(wide));
    EXPECT_FALSE(narrow.ContainsRange(wide));
    EXPECT_FALSE(invalid.IsValid());
    // Both 5 and 2 lie within 0 to 10, so testing the ends alone would wrongly accept the reversed
    // range.
    EXPECT_FALSE(wide.ContainsRange(invalid));
    EXPECT_FALSE(invalid.IsInsideRange(wide));
    EXPECT_TRUE(wide.ContainsValue(10));
}

struct Marker final : Component {};

using GeometryExtrasSceneTest = EngineTest;

TEST_F(GeometryExtrasSceneTest, DestroyingTheNodesOfAComponentType) {
    Node& parent = Node::Create("parent");
    Node& marked = parent.AddChild("marked");
    marked.Add<Marker>();
    Node& plain = parent.AddChild("plain");
    CU::DestroyAllChildren<Marker>(parent);
    EXPECT_TRUE(marked.IsDoomed());
    EXPECT_FALSE(plain.IsDoomed());
    EXPECT_FALSE(parent.IsDoomed());
}

}  // namespace
}  // namespace julienne
