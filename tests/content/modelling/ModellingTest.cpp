/*
 * Checks the modelling functions against geometry that can be worked out by hand. Volumes are
 * compared with the formulas of the ideal solids, normals with the exact directions on an
 * ellipsoid or a cube, and vertex counts with the corners that a crease must split. The last test
 * covers the mesh cache, where the key alone decides what is returned.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/modelling/Props.h"
#include "cutting/MeshChecks.h"

namespace julienne::content {
namespace {

TEST(Modelling, ShapesAreClosedFaceOutwardsAndHoldTheirVolume) {
    // Listed clockwise on purpose, with an inward corner at (1, 1), so Extrude has to cope with
    // both. Its area is 3 + 1 = 4, which at a thickness of 2 gives the expected 8.
    const Outline clockwiseL{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 0}};
    const Model bar = Lathe(Spline({{0, -2}, {0.5f, -1.5f}, {0.5f, 1.5f}, {0, 2}}, 8), 32);
    // The splined bar has no simple formula, so its bent and twisted copies are held to the volume
    // of the straight one.
    const float barVolume = bar.ToMesh()->Volume();
    const struct {
        const char* name;
        Model model;
        float volume;
    } cases[] = {
        {"sphere", Sphere(1, 48), 4.19f},
        {"capsule", Capsule(1, 4, 48), 10.47f},
        {"cylinder", Cylinder(1, 2, 0.05f, 48), 6.28f},
        {"pointed cone", Cone(1, 0, 3, 0.05f, 48), 3.14f},
        {"torus", Torus(2, 0.5f, 48, 32), 9.87f},
        {"block", Block({1, 2, 3}), 6},
        {"rounded box", RoundedBox({1, 2, 3}, 0.1f), 5.95f},
        {"box rounded into a ball", RoundedBox({2, 2, 2}, 5, 6), 4.19f},
        {"rod", Rod({1, 2, 3}, {1, 2, 5}, 1, 48), 10.47f},
        {"concave slab", Extrude(clockwiseL, 2, 0.05f), 8},
        {"slab with a hole", Extrude(RoundedRectangle({4, 4}, 0.1f), 1, 0.05f, {Circle(1, 48)}), 12.86f},
        {"blob", Blob({{{0, 0, 0}, 1}, {{3, 0, 0}, 1}}, 0.2f, 50), 8.38f},
        {"mirrored", Block({1, 1, 1}).Move(2, 0, 0).MirrorX(), 2},
        {"bent", bar.Bend(90), barVolume},
        {"twisted and turned", bar.Twist(45).Aim({1, 1, 0}), barVolume},
    };
    // Capsule and rod lengths include the round caps differently: the capsule of total length 4
    // has a straight part of 2, while the rod adds its caps beyond the two end points, and both
    // come to 6.28 + 4.19 = 10.47. The rounding of 5 is limited to half the box, leaving a ball of
    // radius 1. MirrorX keeps the original beside its image, hence 2 for a unit block.
    for (const auto& [name, model, volume] : cases) {
        SCOPED_TRACE(name);
        const MeshPtr mesh = model.ToMesh();
        EXPECT_TRUE(IsClosed(*mesh));
        EXPECT_TRUE(IsFinite(*mesh));
        // The 2 percent leaves room for flat facets and rounded edges. A circle of 48 sides, for
        // example, has about 0.3 percent less area than the true one.
        EXPECT_NEAR(mesh->Volume(), volume, 0.02f * volume);
        EXPECT_LT(BackwardArea(*mesh), 1e-4f);
    }
}

TEST(Modelling, NormalsFollowScalingAndDeformation) {
    const Vector3 radii(1, 2, 3);
    for (const Model& model : {Sphere(1).Scale(radii), Sphere(1).Deform([&](Vector3 p) { return p * radii; })}) {
        for (const Model::Vertex& vertex : model.vertices) {
            // The normal of an ellipsoid points along each coordinate divided by its squared
            // radius. The unit point (0.6, 0.8, 0) moves to (0.6, 1.6, 0), where the normal runs
            // along (0.6, 0.4, 0); stretching the normal like the position would tilt it the wrong
            // way.
            EXPECT_LT(Angle(vertex.normal, vertex.position * Vector3(1, 1 / 4.0f, 1 / 9.0f)), 0.5f);
        }
    }
}

TEST(Modelling, SmoothingKeepsOnlyCreasesHard) {
    const Model cube = Block({2, 2, 2});
    // The second call starts from the smoothed cube, so its creases must come from the faces and
    // not from the normals already stored.
    const Model soft = cube.Smooth(), hard = soft.Smooth(45);
    for (const Model::Vertex& vertex : soft.vertices) EXPECT_EQ(vertex.normal, vertex.position.Normalized());
    for (const Model::Vertex& vertex : hard.vertices) {
        // On a cube of half size 1 a face normal gives exactly 1 at a corner, such as (1, 0, 0)
        // with (1, 1, 1); a smoothed normal would give 1.73.
        EXPECT_NEAR(Dot(vertex.normal, vertex.position), 1, 1e-5f);
    }
}

TEST(Modelling, SmoothingSplitsSharedCornersOnlyAtCreases) {
    // The cube again, its eight corners shared by all the triangles that meet there.
    const Model block = Block({2, 2, 2});
    Model cube;
    for (int index : block.indices) {
        const Vector3 position = block.vertices[index].position;
        const auto same = std::find_if(cube.vertices.begin(), cube.vertices.end(),
                                       [&](const Model::Vertex& vertex) { return vertex.position == position; });
        // For a new position the search ends at the current size, which is the index the vertex is
        // about to get. The index must be taken before the push, which may invalidate the
        // iterator.
        cube.indices.push_back(static_cast<int>(same - cube.vertices.begin()));
        if (same == cube.vertices.end()) cube.vertices.push_back({position});
    }
    ASSERT_EQ(cube.vertices.size(), 8u);
    const struct {
        float crease;
        std::size_t vertices;
    } cases[] = {{180, 8}, {45, 24}};
    // The cube's faces meet at 90 degrees. A crease of 180 keeps the 8 shared corners, while 45
    // splits each of them among its three faces, giving 24.
    for (const auto& c : cases) {
        const Model smooth = cube.Smooth(c.crease);
        EXPECT_EQ(smooth.vertices.size(), c.vertices) << c.crease;
        EXPECT_EQ(smooth.indices.size(), cube.indices.size());
        for (std::size_t i = 0; i < smooth.indices.size(); i += 3) {
            // Each corner of a triangle keeps its place, and a hard corner takes its own face's normal.
            const Vector3 a = smooth.vertices[smooth.indices[i]].position,
                          b = smooth.vertices[smooth.indices[i + 1]].position,
                          c2 = smooth.vertices[smooth.indices[i + 2]].position;
            EXPECT_EQ(a, cube.vertices[cube.indices[i]].position);
            const Vector3 face = Cross(b - a, c2 - a).Normalized();
            for (int k = 0; k < 3; ++k) {
                const Model::Vertex& vertex = smooth.vertices[smooth.indices[i + k]];
                const Vector3 expected = c.crease < 90 ? face : vertex.position.Normalized();
                EXPECT_NEAR(Dot(vertex.normal, expected), 1, 1e-5f) << c.crease;
            }
        }
    }
}

TEST(Modelling, CachedBuildsEachKeyOnce) {
    const MeshPtr first = Cached("test/ball", [] { return Sphere(1); });
    // The second builder would make a larger ball, but the known key returns the first mesh,
    // compared here by pointer.
    EXPECT_EQ(Cached("test/ball", [] { return Sphere(2); }), first);
    EXPECT_NE(Cached("test/other", [] { return Sphere(1); }), first);
}

}  // namespace
}  // namespace julienne::content
