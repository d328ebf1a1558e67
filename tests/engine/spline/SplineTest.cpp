/*
 * Checks a curve through editable points and the tube mesh drawn along it. Points are held in the
 * space of the spline's node, and a point may be anchored to another node, whose position it then
 * follows. Anchored positions are taken up on a frame step, by Refresh, or when the tube is asked
 * for its mesh. The tube builds its mesh from the current points and keeps it until one of them
 * moves.
 */
#include "engine/spline/Spline.h"

#include "engine/render/View.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"
#include "engine/spline/SplineTubeRenderer.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class SplineTest : public EngineTest {};

TEST_F(SplineTest, PassesThroughItsPointsAndEditsInPlace) {
    Node& node = Node::Create("sauce");
    // Raised by 5 so that local and world results differ: the local end (8, 0, 4) is (8, 5, 4) in
    // the world.
    node.SetPosition({0, 5, 0});
    Spline& spline = node.Add<Spline>();
    EXPECT_EQ(spline.Evaluate(0.5f), Vector3::Zero()) << "no points";
    EXPECT_EQ(spline.EvaluateTangent(0.5f), Vector3::Zero());

    spline.Append({0, 0, 0});
    EXPECT_EQ(spline.Evaluate(0.7f), Vector3::Zero()) << "one point";
    spline.Append({4, 0, 0});
    spline.Append({8, 0, 4});
    ASSERT_EQ(spline.Count(), 3);
    EXPECT_EQ(spline.Evaluate(0), Vector3(0, 0, 0));
    // The parameter is spread evenly over the spans, not by length. With three points there are
    // two spans, so 0.5 * 2 = 1 lands exactly on point 1.
    EXPECT_EQ(spline.Evaluate(0.5f), Vector3(4, 0, 0));
    EXPECT_EQ(spline.Evaluate(1), Vector3(8, 0, 4));
    EXPECT_EQ(spline.EvaluateWorld(1), Vector3(8, 5, 4));
    EXPECT_GT(spline.EvaluateTangent(0).x, 0);
    EXPECT_GT(spline.EvaluateTangent(1).z, 0) << "it bends towards the last point";
    // The curve between two points stays near their chord.
    const Vector3 middle = spline.Evaluate(0.25f);
    // 0.25 * 2 = 0.5, halfway along the first span, whose chord has its middle at (2, 0, 0). The
    // tolerance leaves room for the bend towards the third point.
    EXPECT_NEAR(middle.x, 2, 0.5f);
    EXPECT_LT(std::abs(middle.z), 0.5f);

    const std::uint64_t version = spline.Version();
    spline.Insert(1, {2, 1, 0});
    // Code that caches something built from the points can compare versions to notice an edit.
    EXPECT_NE(spline.Version(), version);
    EXPECT_EQ(spline.GetPoint(1), Vector3(2, 1, 0));
    // Four points make three spans now, so the inserted point 1 sits at one third.
    EXPECT_EQ(spline.Evaluate(1.0f / 3), Vector3(2, 1, 0));
    spline.Remove(0);
    EXPECT_EQ(spline.Count(), 3);
    EXPECT_EQ(spline.GetPoint(0), Vector3(2, 1, 0));
    spline.SetPoint(2, {0, 0, 9});
    EXPECT_EQ(spline.Evaluate(1), Vector3(0, 0, 9));

    // With three points the last valid index is 2, so 3 is just past the end. Both bad calls must
    // leave the points alone.
    spline.Remove(3);
    spline.Insert(-1, {});
    EXPECT_EQ(log.TakeErrors().size(), 2u) << "bad indices are reported";
    EXPECT_EQ(spline.Count(), 3);
    spline.Clear();
    EXPECT_EQ(spline.Count(), 0);
}

TEST_F(SplineTest, AnchoredPointsFollowTheirNodes) {
    Node& node = Node::Create("sauce");
    node.SetPosition({1, 0, 0});
    Spline& spline = node.Add<Spline>();
    Node& drop = Node::Create("drop");
    drop.SetPosition({3, 2, 0});
    spline.Append(drop);
    // The drop is at x = 3 in the world and the spline's node at x = 1, which gives 3 - 1 = 2.
    EXPECT_EQ(spline.GetPoint(0), Vector3(2, 2, 0)) << "in the spline's space";

    drop.SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(spline.GetPoint(0), Vector3(2, 0, 0));
    drop.Destroy();
    Step();
    Step();
    EXPECT_EQ(spline.GetPoint(0), Vector3(2, 0, 0)) << "a lost anchor leaves the point where it was";
}

TEST_F(SplineTest, ACopiedLineFollowsTheCopiedDrops) {
    Node& line = Node::Create("line");
    Spline& spline = line.Add<Spline>();
    line.Add<SplineTubeRenderer>([](SplineTubeRenderer& tube) { tube.radius = 0.25f; });
    Node& inside = line.AddChild("drop", {1, 0, 0});
    Node& outside = Node::Create("bottle");
    outside.SetPosition({0, 4, 0});
    spline.Append(inside);
    spline.Append(outside);

    Node& copy = Copy(line, nullptr);
    Spline& copied = *copy.Get<Spline>();
    // The anchor must be mapped to the copied child. Were it still the original drop, moving the
    // one would drag both lines along.
    EXPECT_EQ(copied.Points()[0].anchor.Get(), copy.Find("drop")) << "a drop inside the line is the copy's own";
    EXPECT_EQ(copied.Points()[1].anchor.Get(), &outside) << "one outside is shared";
    EXPECT_EQ(copy.Get<SplineTubeRenderer>()->radius, 0.25f);
    copy.Find("drop")->SetLocalPosition({2, 0, 0});
    // Takes up the moved anchor at once, without running a frame.
    copied.Refresh();
    EXPECT_EQ(copied.GetPoint(0), Vector3(2, 0, 0));
    spline.Refresh();
    EXPECT_EQ(spline.GetPoint(0), Vector3(1, 0, 0));
}

TEST_F(SplineTest, TubeIsSafeEmptyVisibleWithOnePointAndRemeshedWhenPointsMove) {
    Node& node = Node::Create("sauce");
    Spline& spline = node.Add<Spline>();
    SplineTubeRenderer& tube = node.Add<SplineTubeRenderer>([](SplineTubeRenderer& tube) { tube.radius = 0.5f; });
    View view;
    view.position = {0, 0, -20};
    std::vector<DrawItem> items;
    // With no points nothing is added to the list, so the same list can be used again below and
    // then hold exactly one item.
    tube.Collect(view, items);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(tube.GetMesh(), nullptr);

    spline.Append({0, 0, 0});
    tube.Collect(view, items);
    ASSERT_EQ(items.size(), 1u) << "a single drop shows as a ball";
    // The ball is 2 * 0.5 = 1 across. The tolerance allows for its flat facets.
    EXPECT_NEAR(items[0].mesh->GetBounds().size.x, 1, 0.05f);
    EXPECT_GT(items[0].mesh->TriangleCount(), 0);

    Node& drop = Node::Create("drop");
    drop.SetPosition({6, 0, 0});
    spline.Append(drop);
    const MeshPtr first = tube.GetMesh();
    EXPECT_EQ(tube.GetMesh(), first) << "meshed once while nothing moves";
    const Bounds bounds = first->GetBounds();
    // The points lie at x = 0 and x = 6, so a radius of 0.5 gives -0.5 and 6.5.
    EXPECT_NEAR(bounds.Min().x, -0.5f, 1e-3) << "a rounded end beyond each point";
    EXPECT_NEAR(bounds.Max().x, 6.5f, 1e-3);
    EXPECT_NEAR(bounds.size.y, 1, 1e-3);
    // Every normal points away from the line.
    for (int i = 0; i < first->VertexCount(); ++i) {
        // Clamping x to 0..6 finds the nearest point of the line. A vertex at x = 6.5 is measured
        // from x = 6, so the round ends are checked along with the sides.
        const Vector3 out = first->vertices[i] - Vector3(Clamp(first->vertices[i].x, 0, 6), 0, 0);
        EXPECT_GT(Dot(out, first->normals[i]), 0) << i;
    }
    // And the triangles face the same way.
    for (int t = 0; t < first->TriangleCount(); ++t) {
        const Vector3 a = first->vertices[first->triangles[3 * t]];
        const Vector3 b = first->vertices[first->triangles[3 * t + 1]];
        const Vector3 c = first->vertices[first->triangles[3 * t + 2]];
        const Vector3 face = Cross(b - a, c - a);
        // A triangle with almost no area, as can occur where a round end closes, has no dependable
        // facing direction.
        if (face.SqrMagnitude() < 1e-8f) continue;
        EXPECT_GT(Dot(face, first->normals[first->triangles[3 * t]]), 0) << t;
    }

    drop.SetPosition({6, 3, 0});
    // No frame runs between the move and this call, so GetMesh has to look at the anchor itself.
    // Holding on to the first mesh also ensures that the new one cannot reuse its address.
    EXPECT_NE(tube.GetMesh(), first) << "re-meshed when a point moves";
    EXPECT_NEAR(tube.GetBounds().Max().y, 3.5f, 0.02f);
}

}  // namespace
}  // namespace julienne
