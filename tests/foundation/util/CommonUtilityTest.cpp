/*
 * Checks numeric, geometric and text helpers on small cases, many placed right on a boundary to
 * fix whether it counts as inside, and then two helpers that act on scene nodes. The plain tests
 * call static functions without an engine. The scene tests need one, because component hooks and
 * the delayed destruction of nodes are what they observe; Switch counts the hooks for them.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "foundation/util/CommonUtility.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using CU = CommonUtility;

TEST(CommonUtilityTest, RoundingToAStep) {
    struct Case {
        float value, step, down, up;
    };
    // Rounding down goes towards zero, so -7.5 by 2 gives -6. Rounding up adds one step to that:
    // -4 here, and 15 for 10 by 5, although 10 is a multiple already.
    for (const Case& c : {Case{7.5f, 2, 6, 8}, Case{-7.5f, 2, -6, -4}, Case{10, 5, 10, 15}, Case{11, 5, 10, 15},
                          // A zero step leaves the value alone instead of giving NaN.
                          Case{7.5f, 0, 7.5f, 7.5f}}) {
        EXPECT_FLOAT_EQ(CU::RoundDown(c.value, c.step), c.down) << c.value << " by " << c.step;
        EXPECT_FLOAT_EQ(CU::RoundUp(c.value, c.step), c.up) << c.value << " by " << c.step;
    }
    EXPECT_EQ(CU::RoundDown(7, 5), 5);
    EXPECT_EQ(CU::RoundDown(-7, 5), -5);
    EXPECT_EQ(CU::RoundUp(10, 5), 15);
    EXPECT_EQ(CU::RoundUp(11, 5), 15);
    EXPECT_EQ(CU::RoundDown(7, 0), 7);
    // Dividing the smallest int by -1 overflows, so this step must not reach a plain division.
    EXPECT_EQ(CU::RoundDown(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
}

TEST(CommonUtilityTest, AnglesBetweenVectors) {
    EXPECT_FLOAT_EQ(CU::Angle(Vector3{1, 0, 0}, Vector3{0, 1, 0}), 90);
    // The Vector3 overload measures the full turn, here 270 degrees; the Vector2 one gives the
    // same turn a sign, -90.
    EXPECT_FLOAT_EQ(CU::Angle(Vector3{0, 1, 0}, Vector3{1, 0, 0}), 270);
    EXPECT_FLOAT_EQ(CU::Angle(Vector2{1, 0}, Vector2{0, 1}), 90);
    EXPECT_FLOAT_EQ(CU::Angle(Vector2{0, 1}, Vector2{1, 0}), -90);
    // Parallel vectors whose normalised dot product rounds past 1.
    for (const Vector2 v : {Vector2{1, 0}, Vector2{0.6f, 0.8f}, Vector2{3, 7}, Vector2{0.1f, 0.3f}}) {
        // Rounding past 1 would make the arc cosine NaN. The tolerance is wide because the arc
        // cosine is steep there: a product 6e-8 short of 1 already gives about 0.02 degrees.
        const float angle = CU::AngleAbs(v, v * 3.0f);
        EXPECT_FALSE(std::isnan(angle)) << v.x << ", " << v.y;
        EXPECT_NEAR(angle, 0, 0.05f);
    }
    EXPECT_NEAR(CU::AngleAbs({1, 0}, {-2, 0}), 180, 1e-3f);
    EXPECT_NEAR(CU::AngleAbs({1, 0}, {0, 5}), 90, 1e-3f);
}

TEST(CommonUtilityTest, PointsInsideShapes) {
    // The rim does not count as inside.
    EXPECT_FALSE(CU::IsPointInsideCircle({0, 0}, 1, {1, 0}));
    EXPECT_TRUE(CU::IsPointInsideCircle({0, 0}, 1, {0.99f, 0}));

    const Vector3 center{}, forward{0, 0, 1};
    EXPECT_TRUE(CU::IsPointInsideSector3D({0, 0, 1}, center, forward, 90, 2, 1));     // on the inner radius
    EXPECT_FALSE(CU::IsPointInsideSector3D({0, 0, 2}, center, forward, 90, 2, 1));    // on the outer radius
    // The opening of 90 degrees reaches 45 to each side, and (1, 0, 1) lies exactly there; (1.1,
    // 0, 1) below is at about 47.7 degrees.
    EXPECT_TRUE(CU::IsPointInsideSector3D({1, 0, 1}, center, forward, 90, 2, 0.5f));  // at half the opening
    EXPECT_FALSE(CU::IsPointInsideSector3D({1.1f, 0, 1}, center, forward, 90, 2, 0.5f));
    EXPECT_TRUE(CU::IsPointInsideSector2D({0.5f, 1}, {}, {0, 1}, 90, 2, 0));

    const Vector2 a{0, 0}, b{1, 0}, c{0, 1};
    EXPECT_TRUE(CU::IsPointInsideTriangle(a, b, c, {0.2f, 0.2f}));
    EXPECT_TRUE(CU::IsPointInsideTriangle(a, b, c, {0.5f, 0}));
    // Winding matters: a, b, c runs counter-clockwise and contains the point, the reverse order
    // does not. An edge counts as inside.
    EXPECT_FALSE(CU::IsPointInsideTriangle(a, c, b, {0.2f, 0.2f}));
    const std::vector<Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The mesh test wants the opposite winding: 2, 1, 0 is clockwise and hits, 0, 1, 2 misses.
    EXPECT_TRUE(CU::IsPointInsideMesh2D(vertices, std::vector<int>{2, 1, 0}, {0.2f, 0.2f}));
    EXPECT_FALSE(CU::IsPointInsideMesh2D(vertices, std::vector<int>{0, 1, 2}, {0.2f, 0.2f}));

    const CU::Line line{{0, 0}, {0, 1}};
    // A point 0.05 away still counts as on the line. The sides are those seen when looking from
    // the first point to the second.
    EXPECT_EQ(CU::GetSideOfLine(line, {0.05f, 0.5f}), CU::LineSide::ON);
    EXPECT_EQ(CU::GetSideOfLine(line, {1, 0.5f}), CU::LineSide::RIGHT);
    EXPECT_EQ(CU::GetSideOfLine(line, {-1, 0.5f}), CU::LineSide::LEFT);
    EXPECT_FLOAT_EQ(CU::PolyArea(std::vector<Vector2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}), 4);
}

TEST(CommonUtilityTest, IntersectionsAndRoots) {
    Vector2 hit{9, 9};
    EXPECT_TRUE(CU::IntersectionLineSegmentAndLineSegment({0, 0}, {2, 2}, {0, 2}, {2, 0}, hit));
    EXPECT_EQ(hit, Vector2(1, 1));
    hit = {9, 9};
    // Segments that merely touch at an end do not intersect.
    EXPECT_FALSE(CU::IntersectionLineSegmentAndLineSegment({0, 0}, {1, 1}, {1, 1}, {2, 0}, hit));
    EXPECT_FALSE(CU::IntersectionLineAndLineSegment({0, 0}, {1, 0}, {0.5f, 0}, {0.5f, 1}, hit));
    // Both misses leave the output as it was, so callers must go by the returned flag.
    EXPECT_EQ(hit, Vector2(9, 9));
    // The first pair of points is an endless line: it is hit at x = 5, far beyond them.
    EXPECT_TRUE(CU::IntersectionLineAndLineSegment({0, 0}, {1, 0}, {5, -1}, {5, 1}, hit));
    EXPECT_EQ(hit, Vector2(5, 0));

    Vector3 tuv;
    EXPECT_TRUE(CU::IntersectLineTriangle({0.2f, 0.2f, -1}, {0.2f, 0.2f, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, tuv));
    // x is the fraction along the line: from z = -1 to 1, the triangle's plane at z = 0 lies
    // halfway.
    EXPECT_FLOAT_EQ(tuv.x, 0.5f);

    const auto roots = CU::GetSolutions(1, -3, 2);
    ASSERT_TRUE(roots);
    // The larger root comes first: (3 + 1) / 2, then (3 - 1) / 2. A negative discriminant, as in x
    // * x + 1, gives no result.
    EXPECT_FLOAT_EQ((*roots)[0], 2);
    EXPECT_FLOAT_EQ((*roots)[1], 1);
    EXPECT_FALSE(CU::GetSolutions(1, 0, 1));
}

TEST(CommonUtilityTest, CountsAndTexts) {
    // Counts divisions until 0 is reached: 1000, 100, 10 and 1 make four. Base 1 would not shrink
    // the value, so the value itself is returned, and base 0 gives 0.
    EXPECT_EQ(CU::GetCapacity(1000, 10), 4);
    EXPECT_EQ(CU::GetCapacity(0, 10), 0);
    EXPECT_EQ(CU::GetCapacity(7, 1), 7);
    EXPECT_EQ(CU::GetCapacity(7, 0), 0);
    // Each division counts while the rest stays above 0, so a negative base ends after one (and -1 never hangs).
    EXPECT_EQ(CU::GetCapacity(7, -1), 1);
    EXPECT_EQ(CU::GetCapacity(1000, -10), 1);
    using std::chrono::seconds;
    // 3723 s is 1 h 2 min 3 s, and the hours are dropped from both forms: "2:03", or 2 * 60 + 3 =
    // 123 s. Below a minute the clock form has no colon.
    EXPECT_EQ(CU::GetTimeString(seconds(3723), true), "2:03");
    EXPECT_EQ(CU::GetTimeString(seconds(3723), false), "123s");
    EXPECT_EQ(CU::GetTimeString(seconds(65), true), "1:05");
    EXPECT_EQ(CU::GetTimeString(seconds(5), true), "05");
    EXPECT_TRUE(CU::IsEven(-4));
    EXPECT_FALSE(CU::IsEven(3));
    // The second vector is an offset from the first, not a point: (1, 0) turned by 90 degrees is
    // (0, 1), and added to (1, 1) it gives (1, 2).
    EXPECT_EQ(CU::Rotate2D(Vector2{1, 1}, Vector2{1, 0}, 90), Vector2(1, 2));
    const Quaternion q{0, 0, 0, 1};
    // A quaternion and its negation are the same rotation; the sign is flipped to match the
    // reference, so that blending does not take the long way round.
    const Quaternion flipped = CU::avoidJumps({0, 0, 0, -1}, q);
    EXPECT_EQ(flipped.w, 1);
}

/// Counts its enable and disable hooks.
class Switch final : public Component {
public:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0, disables = 0;
};

using CommonUtilitySceneTest = EngineTest;

TEST_F(CommonUtilitySceneTest, SettingTheSameFlagRunsNoHook) {
    Node& parent = Node::Create("parent");
    Node& child = parent.AddChild("child");
    Switch& hooks = child.Add<Switch>();
    CU::SetObjectActive(child, true);
    EXPECT_EQ(hooks.enables, 1);
    parent.SetActive(false);
    EXPECT_EQ(hooks.disables, 1);
    // The child's own flag is still true under the inactive parent, so nothing changes here.
    CU::SetObjectActive(child, true);
    EXPECT_TRUE(child.ActiveSelf());
    CU::SetObjectActive(child, false);
    EXPECT_FALSE(child.ActiveSelf());
    // Clearing the flag runs no second disable hook, since the parent had already disabled the
    // child.
    EXPECT_EQ(hooks.disables, 1);
}

TEST_F(CommonUtilitySceneTest, ChildrenAreDestroyedAtTheEndOfTheFrame) {
    Node& parent = Node::Create("parent");
    // A parent without children is accepted.
    CU::DestroyAllChildren(parent);
    for (const char* name : {"a", "b", "c"}) parent.AddChild(name).Add<Switch>();
    parent.Find("b")->SetActive(false);
    EXPECT_EQ(CU::GetFirstLevelChildren<Switch>(parent, false).size(), 2u);
    EXPECT_EQ(CU::GetFirstLevelChildren<Switch>(parent, true).size(), 3u);
    CU::DestroyAllChildren(parent);
    // The children are still counted until the step ends the frame, so code running in the same
    // frame still finds them.
    EXPECT_EQ(parent.ChildCount(), 3);
    Step();
    EXPECT_EQ(parent.ChildCount(), 0);
}

}  // namespace
}  // namespace julienne
