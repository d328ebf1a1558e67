/*
 * Checks the Bezier formulas on points with known results, then the spline and curve components
 * built on them. A spline of n curves holds 3n + 1 points, neighbours sharing a joint, and the
 * points at indices 3, 6 and so on sit between two handles. Points are stored and edited in the
 * node's local space, while GetPoint and the velocity and direction queries answer in world space.
 */
#include "foundation/util/Bezier.h"

#include "engine/scene/Node.h"
#include "foundation/util/BezierCurve.h"
#include "foundation/util/BezierSpline.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

const Vector3 p0{0, 0, 0}, p1{0, 4, 0}, p2{4, 4, 0}, p3{4, 0, 0};

TEST(Bezier, ClampsItsParameterAndHasTheRightSlopes) {
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, 1.5f), p3);
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, -1), p0);
    // At one half the weights are 1/8, 3/8, 3/8 and 1/8: x = 4 * 3/8 + 4 * 1/8 = 2 and y = 4 * 6/8
    // = 3.
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, 0.5f), Vector3(2, 3, 0));
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, 0.5f), Vector3(1, 3, 0));
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, 2), p2);
    EXPECT_EQ(Bezier::GetFirstDerivative(p0, p1, p2, p3, 0), (p1 - p0) * 3);
    EXPECT_EQ(Bezier::GetFirstDerivative(p0, p1, p2, p3, 7), (p3 - p2) * 3);
    // The quadratic derivative alone runs on past its ends.
    EXPECT_EQ(Bezier::GetFirstDerivative(p0, p1, p2, 2), (p2 - p1) * 4 - (p1 - p0) * 2);
}

TEST(Bezier, MeasuresLengthsByHalving) {
    const Vector3 a{0, 0, 0}, b{10, 0, 0};
    EXPECT_NEAR(Bezier::GetBezierLength(a, {3, 0, 0}, {6, 0, 0}, b, Bezier::LENGTH_CALCULATION_EPSILON), 10, 0.1f);
    // The type of the last argument picks the overload: a float is a tolerance, an int a number of
    // subdivisions. Writing 4.0f here would test something else.
    EXPECT_NEAR(Bezier::GetBezierLength(a, {3, 0, 0}, {6, 0, 0}, b, 4), 10, 1e-4f);
    // A loop whose ends meet gives the chord at once.
    EXPECT_EQ(Bezier::GetBezierLength(a, {0, 10, 0}, {10, 10, 0}, {0.05f, 0, 0}, 0.1f), 0.05f);
    // A curved one converges on its length; a negative subdivision count counts as one step.
    const float curved = Bezier::GetBezierLength(p0, p1, p2, p3, 0.001f);
    EXPECT_NEAR(Bezier::GetBezierLength(p0, p1, p2, p3, 1000), curved, 0.01f);
    // One step measures the straight line from p0 to p3, which is 4.
    EXPECT_EQ(Bezier::GetBezierLength(p0, p1, p2, p3, -3), 4);
    EXPECT_EQ(Bezier::GetApproximatedLength({}), 0);
    EXPECT_EQ(Bezier::GetApproximatedLength({a, b, {10, 5, 0}}), 15);
}

class BezierSplineTest : public EngineTest {
protected:
    // Must be declared before spline, whose initialiser uses it.
    Node& node = Node::Create("spline", nullptr);
    BezierSpline& spline = node.Add<BezierSpline>();
};

TEST_F(BezierSplineTest, AnswersTheChainAndEachCurveInWorldSpace) {
    spline.SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}});
    node.SetLocalPosition({10, 0, 0}).SetLocalScale(2);
    EXPECT_EQ(spline.CurveCount(), 2);
    // The middle of two curves is their joint, (3, 0, 0) locally; doubled and moved by 10 it
    // becomes (16, 0, 0).
    EXPECT_EQ(spline.GetPoint(0.5f), Vector3(16, 0, 0));
    EXPECT_EQ(spline.GetPoint(1), Vector3(16, 6, 0));
    EXPECT_EQ(spline.GetPoint(2), Vector3(16, 6, 0));
    EXPECT_EQ(spline.GetPoint(-1), Vector3(10, 0, 0));
    // Index 5 is clamped to the last curve, whose middle is 0.75 of the whole chain; index -2
    // falls back to the first.
    EXPECT_EQ(spline.GetPointForCurveAtIndex(0.5f, 5), spline.GetPoint(0.75f));
    EXPECT_EQ(spline.GetPointForCurveAtIndex(0, -2), Vector3(10, 0, 0));
    // Velocities take the node's scale and turn but not its position.
    EXPECT_EQ(spline.GetVelocity(0), Vector3(6, 0, 0));
    EXPECT_EQ(spline.GetDirection(0.9f), Vector3(0, 1, 0));
    EXPECT_EQ(spline.GetNormale(0), Vector3(0, 0, 1));
    const std::array<Vector3, 4>& curve = spline.GetCurve(1);
    // GetCurve() returns the stored local points, untouched by the node's position and scale.
    EXPECT_EQ(curve[0], Vector3(3, 0, 0));
    EXPECT_EQ(curve[3], Vector3(3, 3, 0));
}

TEST_F(BezierSplineTest, JointsCarryTheirHandlesAndModesLineThemUp) {
    spline.AddCurve({5, 0, 0}, {6, 0, 0}, {7, 0, 0});
    // Joint 3 sits at (4, 0, 0) between handles (3, 0, 0) and (5, 0, 0).
    spline.SetControlPointMode(3, BezierControlPointMode::Mirrored);
    // Moving a joint by (0, 2, 0) takes both its handles along by the same amount.
    spline.SetControlPoint(3, {4, 2, 0});
    EXPECT_EQ(spline.GetControlPoint(2), Vector3(3, 2, 0));
    EXPECT_EQ(spline.GetControlPoint(4), Vector3(5, 2, 0));

    spline.SetControlPoint(2, {4, 3, 0});  // straight above the joint, one unit away
    // Mirrored puts the other handle at twice the joint minus the moved one: 2 * (4, 2) - (4, 3) =
    // (4, 1).
    EXPECT_EQ(spline.GetControlPoint(4), Vector3(4, 1, 0));

    // A mode belongs to the joint, so setting it through handle 4 also changes what handle 2
    // reports.
    spline.SetControlPointMode(4, BezierControlPointMode::Aligned);
    spline.SetControlPoint(2, {2, 2, 0});  // now to the left: the other handle turns and keeps its length
    // The moved handle is now 2 units from the joint, but the other keeps its length of 1;
    // mirrored, it would land on (6, 2, 0).
    EXPECT_EQ(spline.GetControlPoint(4), Vector3(5, 2, 0));
    EXPECT_EQ(spline.GetControlPointMode(2), BezierControlPointMode::Aligned);

    // A factor of 0 is ignored, as it would collapse the points for good.
    spline.Scale(0);
    EXPECT_EQ(spline.GetControlPoint(6), Vector3(7, 0, 0));
    spline.Scale(2);
    EXPECT_EQ(spline.GetControlPoint(6), Vector3(14, 0, 0));
}

TEST_F(BezierSplineTest, ALoopKeepsItsLastPointOnTheFirst) {
    spline.AddCurve({5, 0, 0}, {6, 2, 0}, {7, 5, 0});
    spline.SetLoop(true);
    EXPECT_EQ(spline.GetControlPoint(6), spline.GetControlPoint(0));
    spline.SetControlPoint(0, {1, 1, 0});
    EXPECT_EQ(spline.GetControlPoint(6), Vector3(1, 1, 0));
    // Handles on both sides of the seam follow the shared point: the last one, added at (6, 2, 0),
    // shifts by (1, 1, 0) to (7, 3, 0).
    EXPECT_EQ(spline.GetControlPoint(1), Vector3(3, 1, 0));
    EXPECT_EQ(spline.GetControlPoint(5), Vector3(7, 3, 0));
}

TEST_F(BezierSplineTest, TooFewPointsAnswerWithoutReadingPastThem) {
    // One point makes no curve, so it answers for the whole range and the direction is zero.
    // Without points, the node's own position stands in.
    spline.SetPoints({{1, 2, 3}});
    EXPECT_EQ(spline.CurveCount(), 0);
    EXPECT_EQ(spline.GetPoint(0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(spline.GetDirectionForCurveAtIndex(0.5f, 3), Vector3::Zero());
    spline.SetPoints({});
    EXPECT_EQ(spline.GetPoint(1), node.Position());
}

TEST_F(BezierSplineTest, ASingleCurveComponentStartsStraight) {
    BezierCurve& curve = node.Add<BezierCurve>();
    EXPECT_EQ(curve.GetPoint(0), Vector3(1, 0, 0));
    EXPECT_EQ(curve.GetPoint(1), Vector3(4, 0, 0));
    EXPECT_EQ(curve.GetDirection(0.5f), Vector3(1, 0, 0));
}

}  // namespace
}  // namespace julienne
