/*
 * Fills a small octree point by point and checks which node keeps each point, which points are
 * refused and what the log says about them; points must also print as short numbers.
 */
#include "cutting/octree/Octree.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace julienne {
namespace {

using OctreeTest = EngineTest;

TEST_F(OctreeTest, FullNodesHandPointsToTheFirstChildThatHoldsThem) {
    Octree tree(Cube(0, 0, 0, 1, 1, 1), 1);
    EXPECT_TRUE(tree.Insert(Point(0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(tree.Divided());
    EXPECT_TRUE(tree.Insert(Point(0.5f, 0.5f, -0.5f)));
    ASSERT_TRUE(tree.Divided());
    // The root keeps its first point and hands on only the second.
    EXPECT_EQ(tree.Points().size(), 1u);
    ASSERT_EQ(tree.NorthEastFront()->Points().size(), 1u);
    EXPECT_EQ(tree.NorthEastFront()->Points()[0].Position(), Vector3(0.5f, 0.5f, -0.5f));
    EXPECT_TRUE(tree.NorthEastBack()->Points().empty());
    const Cube& child = tree.SouthWestBack()->Boundary();
    // The root reaches 1 to each side of its centre, so a child's centre is 0.5 away on each axis
    // and its width of 0.5 is a half size.
    EXPECT_EQ(Vector3(child.centerX, child.centerY, child.centerZ), Vector3(-0.5f, -0.5f, 0.5f));
    EXPECT_FLOAT_EQ(child.width, 0.5f);

    // On the plane between east and west, no child takes it.
    EXPECT_FALSE(tree.Insert(Point(0, 0.5f, 0.5f)));
    EXPECT_EQ(log.infos.back(), "Cannot add point: 0,0.5,0.5");

    // A point on the root's face is outside, without a word.
    const size_t said = log.infos.size();
    EXPECT_FALSE(tree.Insert(Point(1, 0.2f, 0.2f)));
    EXPECT_EQ(log.infos.size(), said);
    tree.DrawDebug();
}

TEST_F(OctreeTest, PointsReadAsShortNumbers) {
    EXPECT_EQ(Point(1, 2.5f, 0).ToString(), "1,2.5,0");
    EXPECT_EQ(Point(Vector3(-0.1f, 3, 1e-3f)).ToString(), "-0.1,3,0.001");
}

}  // namespace
}  // namespace julienne
