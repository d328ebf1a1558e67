/*
 * Holds the pooled, job-based and legacy hulls, and the pooled triangulator, against the plain
 * FastHull and Triangulator or against numbers worked out by hand. Where a variant must cut alike,
 * lists are compared element by element, so order counts as well as shape. The differences are
 * pinned down too: the pooled hull drops colours, the job hull gives no centre, and the legacy
 * hull welds seams and is empty after a split. A cap that could not be made shows up in the
 * fixture's log.
 */
#include <gtest/gtest.h>

#include "content/modelling/Shapes.h"
#include "cutting/MeshChecks.h"
#include "cutting/hull/AssignVerticesJob.h"
#include "cutting/hull/ColorMapper.h"
#include "cutting/hull/FastHull.h"
#include "cutting/hull/FastHullJob.h"
#include "cutting/hull/FastHullTest.h"
#include "cutting/hull/IsPointInsideTriangleJob.h"
#include "cutting/hull/LegacyHull.h"
#include "cutting/hull/TriangulatorTest.h"
#include "cutting/hull/UvMapper.h"
#include "support/EngineTest.h"

namespace julienne::Cleavix {
namespace {

// The tests compare FillWarnings with an exact list, so a warning too many fails them as surely as
// a missing one.
class HullVariants : public EngineTest {
protected:
    /// The warnings of the hulls, without those of the pools.
    std::vector<std::string> FillWarnings() const {
        std::vector<std::string> found;
        for (const std::string& line : log.warnings) {
            if (line.starts_with("Fill cut")) found.push_back(line);
        }
        return found;
    }
};

/// A box of two units from the origin to (2, 2, 2), with four vertices a face as a uv-mapped box has, so that every
/// corner is three vertices.
Mesh SeamedBox() {
    Mesh box;
    // `right` and `up` are whole sides, and their cross product must point out of the box: for -z,
    // (0, 2, 0) x (2, 0, 0) is (0, 0, -4). Swapping the two would turn the face inwards, normal
    // and winding alike.
    const auto face = [&](Vector3 origin, Vector3 right, Vector3 up) {
        // Read before the corners are added, as the triangles count from the face's first vertex.
        const int first = box.VertexCount();
        const Vector3 normal = Cross(right, up).Normalized();
        for (Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
            box.vertices.push_back(origin + right * corner.x + up * corner.y);
            box.normals.push_back(normal);
            box.uv.push_back(corner);
        }
        // Both triangles share the diagonal from the first corner to the third, so a cut that
        // crosses it gets an extra point there.
        box.triangles.insert(box.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    const float s = 2;
    face({0, 0, 0}, {0, s, 0}, {s, 0, 0});  // -z
    face({0, 0, s}, {s, 0, 0}, {0, s, 0});  // +z
    face({0, 0, 0}, {0, 0, s}, {0, s, 0});  // -x
    face({s, 0, 0}, {0, s, 0}, {0, 0, s});  // +x
    face({0, 0, 0}, {s, 0, 0}, {0, 0, s});  // -y
    face({0, s, 0}, {0, 0, s}, {s, 0, 0});  // +y
    box.Changed();
    return box;
}

/// The pooled hull cuts exactly as the plain one does, only without colours.
TEST_F(HullVariants, PooledHullCutsAsThePlainOneWithoutColours) {
    const MeshPtr block = content::Block({2, 2, 2}).ToMesh(), ring = content::Torus(2, 0.5f).ToMesh();
    const WorldUvMapper uvs;
    const SolidColorMapper colors;
    const struct {
        MeshPtr mesh;
        Vector3 point, normal;
    } cases[] = {{block, {0, 0.5f, 0}, {0, 1, 0}}, {ring, {0, 0.1f, 0}, {0.2f, 1, 0}}, {block, {}, {}}};
    for (const auto& [mesh, point, normal] : cases) {
        // If the source had no colours, the empty colours of the halves would prove nothing.
        ASSERT_FALSE(mesh->colors.empty());
        // The plain hull makes no cap for a coloured mesh without a colour mapper, so it gets one
        // here; the pooled hull must manage without.
        const SplitResult plain = FastHull(*mesh).Split(point, normal, true, &uvs, &colors);
        FastHullTest pooled;
        pooled.SetRef(*mesh);
        const SplitResult split = pooled.Split(point, normal, true, &uvs, nullptr);
        EXPECT_EQ(split.center, plain.center);
        for (const auto& [mine, theirs] : {std::pair(split.resultA.get(), plain.resultA.get()),
                                           std::pair(split.resultB.get(), plain.resultB.get())}) {
            const MeshPtr got = mine->GetMesh(), want = theirs->GetMesh();
            EXPECT_TRUE(got->colors.empty());
            EXPECT_EQ(got->vertices, want->vertices);
            EXPECT_EQ(got->triangles, want->triangles);
            EXPECT_EQ(got->normals, want->normals);
            EXPECT_EQ(got->uv, want->uv);
            EXPECT_EQ(got->tangents, want->tangents);
        }
    }
    EXPECT_TRUE(FillWarnings().empty());
}

TEST_F(HullVariants, PooledHullNeedsAUvMapperOnlyForUvsAndTangents) {
    Mesh bare = SeamedBox();
    bare.uv.clear();
    bare.normals.clear();
    // Colours are present and no colour mapper is given, yet the cap must be made, because this
    // hull does not carry colours into its halves.
    bare.colors.assign(bare.vertices.size(), Color32{1, 2, 3, 4});
    FastHullTest pooled;
    pooled.SetRef(bare);
    const SplitResult split = pooled.Split({0, 0, 1}, Vector3::Forward(), true, nullptr, nullptr);
    const MeshPtr a = split.resultA->GetMesh();
    EXPECT_TRUE(IsClosed(*a));
    EXPECT_TRUE(a->normals.empty() && a->uv.empty() && a->colors.empty());
    // The cap's corners are the four corners and the middles of the four diagonals.
    EXPECT_EQ(split.center, Vector3(1, 1, 1));
    EXPECT_TRUE(FillWarnings().empty());

    FastHullTest seamed;
    seamed.SetRef(SeamedBox());
    // The same cut on a box that still has its uvs leaves the half open and gives the one warning.
    EXPECT_FALSE(IsClosed(*seamed.Split({0, 0, 1}, Vector3::Forward(), true, nullptr, nullptr).resultA->GetMesh()));
    EXPECT_EQ(FillWarnings(), std::vector<std::string>{"Fill cut failed: A UvMapper was not provided even though the "
                                                       "mesh has a tangent/uv channel"});
}

TEST_F(HullVariants, PooledListsGoBackOnceAndAreReused) {
    Pool<PoolableVector3List>& points = *ListPoolOf<Vector3>();
    const MeshPtr block = content::Block({2, 2, 2}).ToMesh();
    const WorldUvMapper uvs;
    const auto cutAndDrop = [&] {
        FastHullTest hull;
        hull.SetRef(*block);
        SplitResult split = hull.Split({}, Vector3::Up(), true, &uvs, nullptr);
        split.resultA->GetMesh();
    };
    cutAndDrop();
    const int spare = points.Count();
    // Three hulls, the source and its two halves, each held two Vector3 lists.
    EXPECT_GE(spare, 6);
    cutAndDrop();
    // The second run borrows what the first gave back. A higher count would mean a list made anew
    // or given back twice, a lower one a list that was lost.
    EXPECT_EQ(points.Count(), spare);

    auto hull = std::make_unique<FastHullTest>();
    EXPECT_EQ(points.Count(), spare - 2);
    hull->Clear();
    EXPECT_EQ(points.Count(), spare);
    // A list that went back may be lent again at once; a second clear must not give it back a second time.
    const PooledList<Vector3> lent = points.Pop();
    hull->Clear();
    EXPECT_TRUE(hull->IsEmpty());
    EXPECT_EQ(hull->GetMesh(), nullptr);
    EXPECT_TRUE(hull->Split({}, Vector3::Up(), true, nullptr, nullptr).resultA->IsEmpty());
    hull.reset();
    // Only `lent` is still out. If the hull gave its lists back again, on the second clear or when
    // destroyed, the count would be higher.
    EXPECT_EQ(points.Count(), spare - 1);
}

TEST_F(HullVariants, PooledTriangulatorFillsAsThePlainOne) {
    const std::vector<Vector3> ring{{0, 0, 0},    {4, 0, 0},    {4, 4, 0},    {0, 4, 0},
                                    {1, 1.5f, 0}, {1, 2.5f, 0}, {3, 2.5f, 0}, {3, 1.5f, 0}};
    const std::vector<int> edges{0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4};
    // The outer loop runs counterclockwise about one normal and clockwise about the other, so
    // outlines that run backwards are compared as well.
    for (Vector3 normal : {Vector3::Forward(), Vector3::Back()}) {
        const Triangulation plain = Triangulator(ring, edges, normal).Fill();
        TriangulatorTest pooled;
        pooled.Initialize(ring, edges, normal);
        const Triangulation filled = pooled.Fill();
        // The result is read after this call, so Fill must hand out lists of its own and not the
        // pooled ones.
        pooled.Release();
        EXPECT_EQ(filled.newTriangles, plain.newTriangles);
        EXPECT_EQ(filled.newEdges, plain.newEdges);
        EXPECT_EQ(filled.newTriangleEdges, plain.newTriangleEdges);
    }
    EXPECT_GE(ListPoolOf<int>()->Count(), 4);
    // Without Initialize there is no outline, and Fill returns nothing instead of failing.
    EXPECT_TRUE(TriangulatorTest().Fill().newTriangles.empty());
}

TEST_F(HullVariants, JobHullCutsAsThePlainOneAndGivesNoCentre) {
    const MeshPtr block = content::Block({2, 2, 2}).ToMesh();
    const WorldUvMapper uvs;
    const SolidColorMapper colors;
    const SplitResult plain = FastHull(*block).Split({0, 0.3f, 0}, Vector3::Up(), true, &uvs, &colors);
    const SplitResult job = FastHullJob(*block).Split({0, 0.3f, 0}, Vector3::Up(), true, &uvs, &colors);
    EXPECT_EQ(job.center, Vector3::Zero());
    // Shows that the zero above is the job hull's own answer and not where the cap lies, which is
    // at y = 0.3.
    EXPECT_NE(plain.center, Vector3::Zero());
    EXPECT_EQ(job.resultA->GetMesh()->vertices, plain.resultA->GetMesh()->vertices);
    EXPECT_EQ(job.resultB->GetMesh()->triangles, plain.resultB->GetMesh()->triangles);
    EXPECT_EQ(job.resultB->GetMesh()->colors, plain.resultB->GetMesh()->colors);

    // The job deals the vertices as the hull does before it adds the cut's.
    AssignVerticesJob deal{.pointOnPlane = {0, 0.3f, 0}, .planeNormal = Vector3::Up()};
    // Only positions and uvs are handed over, so the job's list of normals must stay empty.
    FastHullJob::Copy(block->vertices, deal._vertices);
    FastHullJob::Copy(block->uv, deal._uvs);
    deal.Execute();
    const MeshPtr a = plain.resultA->GetMesh(), b = plain.resultB->GetMesh();
    // An empty list matches the beginning of any other, and the comparisons below would then pass
    // without testing anything.
    ASSERT_FALSE(deal._verticesA.empty() || deal._verticesB.empty());
    // The dealt vertices are only the front of the hull's list, in the same order, and the points
    // of the cut follow them. The comparison therefore ends with the dealt list.
    EXPECT_TRUE(std::equal(deal._verticesA.begin(), deal._verticesA.end(), a->vertices.begin()));
    EXPECT_TRUE(std::equal(deal._uvsB.begin(), deal._uvsB.end(), b->uv.begin()));
    EXPECT_TRUE(deal._normalesA.empty());
    EXPECT_EQ(std::ranges::count(deal.outVertexAbovePlane, true), static_cast<int>(deal._verticesA.size()));
}

TEST_F(HullVariants, OverlapJobFindsConcaveCornersInsideTheEar) {
    IsPointInsideTriangleJob job{.point0 = 0, .point1 = 1, .point2 = 2};
    job.points = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {1, 1, 0}, {5, 5, 0}};
    std::tie(job.triangle0, job.triangle1, job.triangle2) = std::tuple(job.points[0], job.points[1], job.points[2]);
    job.planeNormal = Vector3::Forward();
    // Entry 0 ends inside the ear, entry 1 outside it, entry 2 inside but convex, entry 3 at the ear's own corner.
    job.edges = {2, 3, 3, 4, 4, 3, 3, 1};
    // Each entry is the place in `edges` where an edge starts, and the point tested is the one
    // after it. Entry 2 holds 4, which is the edge from 4 to 3, so it tests point 3 at (1, 1).
    job.loop = {0, 2, 4, 6};
    job.concavity = {true, true, false, true};
    // All start as true, so each false expected below must have been written by Execute.
    job.results.assign(4, true);
    for (int i = 0; i < 4; ++i) job.Execute(i);
    EXPECT_EQ(job.results, (std::vector<bool>{true, false, false, false}));
}

TEST_F(HullVariants, LegacyHullWeldsSeamsCapsBothHalvesAndEmptiesItself) {
    const Mesh box = SeamedBox();
    ASSERT_FLOAT_EQ(box.Volume(), 8);
    LegacyHull hull(box);
    // The 24 vertices merge into the 8 corners. The 18 edges are the box's own 12 and one diagonal
    // on each of its 6 faces.
    EXPECT_EQ(hull.PointCount(), 8);
    EXPECT_EQ(hull.EdgeCount(), 18);
    EXPECT_TRUE(IsClosed(*hull.GetMesh()));

    const TargetUvMapper uvs;
    const SplitResult split = hull.Split({0, 0.5f, 0}, {0, 2, 0}, true, &uvs, nullptr);
    // A split uses the hull up, so each further cut below starts from a new one.
    EXPECT_TRUE(hull.IsEmpty());
    EXPECT_EQ(hull.GetMesh(), nullptr);
    EXPECT_EQ(split.center, Vector3::Zero());
    const MeshPtr a = split.resultA->GetMesh(), b = split.resultB->GetMesh();
    for (const MeshPtr& half : {a, b}) {
        EXPECT_TRUE(IsClosed(*half));
        EXPECT_LT(BackwardArea(*half), 1e-5f);
    }
    // Above y = 0.5 there are 1.5 of the 2 units of height, over a base of 4; the 0.5 below gives
    // 2.
    EXPECT_NEAR(a->Volume(), 6, 1e-4f);
    EXPECT_NEAR(b->Volume(), 2, 1e-4f);
    // One crossing per edge of the box, whatever its vertices: four upright edges and four diagonals.
    LegacyHull again(box);
    const SplitResult open = again.Split({0, 0.5f, 0}, Vector3::Up(), false, nullptr, nullptr);
    // Each half has four corners of the box and all eight crossings. The cast relies on the halves
    // of a legacy hull being legacy hulls themselves.
    EXPECT_EQ(static_cast<const LegacyHull&>(*open.resultA).PointCount(), 4 + 8);
    EXPECT_EQ(static_cast<const LegacyHull&>(*open.resultB).PointCount(), 4 + 8);

    // A half under a twentieth of the whole is emptied, and so are both when the whole is flat.
    LegacyHull thin(box);
    // The piece on top is 0.05 of 2 high, a fortieth of the whole.
    const SplitResult shaved = thin.Split({0, 1.95f, 0}, Vector3::Up(), true, &uvs, nullptr);
    EXPECT_TRUE(shaved.resultA->IsEmpty());
    EXPECT_FALSE(shaved.resultB->IsEmpty());
    EXPECT_TRUE(FillWarnings().empty());
}

}  // namespace
}  // namespace julienne::Cleavix
