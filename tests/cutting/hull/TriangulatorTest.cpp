/*
 * Fills small flat outlines and checks the triangles, the added edges and the edge numbers of each
 * triangle. Edges are pairs of point indices, and an edge number counts such pairs, first through
 * the outline and then through the added edges. Simple outlines have exact answers, degenerate
 * ones are checked for triangle count and valid corners, and a ring for its area.
 */
#include "cutting/hull/Triangulator.h"

#include <gtest/gtest.h>

#include <set>

namespace julienne::Cleavix {
namespace {

using Indices = std::vector<int>;

Triangulation Fill(std::vector<Vector3> points, Indices edges) {
    return Triangulator(std::move(points), std::move(edges), Vector3::Forward()).Fill();
}

TEST(CapTriangulation, ClipsEarsInOrderAndFansWhatRunsBackwards) {
    const Triangulation triangle = Fill({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 1, 2, 2, 0});
    EXPECT_EQ(triangle.newTriangles, (Indices{0, 1, 2}));
    EXPECT_EQ(triangle.newTriangleEdges, (Indices{0, 1, 2}));
    EXPECT_TRUE(triangle.newEdges.empty());

    // Clipping the ear 0, 1, 2 adds the edge 0-2 and leaves the triangle 0, 2, 3.
    const Triangulation quad = Fill({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 1, 1, 2, 2, 3, 3, 0});
    EXPECT_EQ(quad.newTriangles, (Indices{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(quad.newEdges, (Indices{0, 2}));

    // This outline runs clockwise about the normal. The triangle keeps that direction, since 1, 2,
    // 0 is 0, 1, 2 begun elsewhere.
    EXPECT_EQ(Fill({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {0, 1, 1, 2, 2, 0}).newTriangles, (Indices{1, 2, 0}));
    // Without an edge back to the start there is no loop to fill.
    EXPECT_TRUE(Fill({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 1, 2}).newTriangles.empty());
}

TEST(CapTriangulation, DegenerateOutlinesEndWithFiniteTriangles) {
    const struct {
        const char* name;
        std::vector<Vector3> points;
        Indices edges;
        size_t triangles;
    } cases[] = {
        {"in a line", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 1, 2, 2, 0}, 1},
        {"a point twice", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 1, 2, 2, 3, 3, 0}, 2},
        {"all in one point", {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, {0, 1, 1, 2, 2, 3, 3, 0}, 2},
        {"there and back", {{0, 0, 0}, {1, 0, 0}}, {0, 1, 1, 0}, 0},
        {"a bow tie", {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, {0, 1, 1, 2, 2, 3, 3, 0}, 2},
    };
    for (const auto& [name, points, edges, triangles] : cases) {
        SCOPED_TRACE(name);
        const Triangulation filled = Fill(points, edges);
        // A loop of n points gives n - 2 triangles, even where they have no area.
        EXPECT_EQ(filled.newTriangles.size(), 3 * triangles);
        for (int corner : filled.newTriangles) EXPECT_TRUE(corner >= 0 && corner < static_cast<int>(points.size()));
    }
}

TEST(CapTriangulation, BridgesAHoleWhicheverLoopComesFirst) {
    const std::vector<Vector3> points{{0, 0, 0},    {4, 0, 0},    {4, 4, 0},    {0, 4, 0},
                                      {1, 1.5f, 0}, {1, 2.5f, 0}, {3, 2.5f, 0}, {3, 1.5f, 0}};
    for (Indices edges : {Indices{0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4},
                          Indices{4, 5, 5, 6, 6, 7, 7, 4, 0, 1, 1, 2, 2, 3, 3, 0}}) {
        const Triangulation ring = Fill(points, edges);
        // The bridge to the hole is walked both ways and makes one loop of 8 + 2 corners, hence 8
        // triangles. The 8 new edges are the bridge and 7 diagonals.
        ASSERT_EQ(ring.newTriangles.size(), 8u * 3);
        EXPECT_EQ(ring.newEdges.size(), 8u * 2);
        // Placed behind the outline's pairs, so that edge numbers find the added edges too.
        edges.insert(edges.end(), ring.newEdges.begin(), ring.newEdges.end());

        float area = 0;
        for (size_t i = 0; i < ring.newTriangles.size(); i += 3) {
            const auto corner = [&](size_t k) { return ring.newTriangles[i + k % 3]; };
            area += Cross(points[corner(1)] - points[corner(0)], points[corner(2)] - points[corner(0)]).Magnitude() / 2;
            for (size_t k = 0; k < 3; ++k) {
                const int edge = ring.newTriangleEdges[i + k];
                // Compared as sets, because an edge may be stored in either direction.
                EXPECT_EQ((std::set{edges.at(2 * edge), edges.at(2 * edge + 1)}), (std::set{corner(k), corner(k + 1)}));
            }
        }
        // The hole takes 2 * 1 from the square's 16. The areas are summed without sign, so
        // overlapping triangles would raise the total.
        EXPECT_FLOAT_EQ(area, 16 - 2);
    }
}

}  // namespace
}  // namespace julienne::Cleavix
