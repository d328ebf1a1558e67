/*
 * Cuts small meshes whose right answer can be worked out by hand and checks the two halves: result
 * A lies on the side the normal points to, result B on the other. The first three tests go through
 * the local Split, which supplies both mappers and asks for a cap. Others call FastHull or
 * MeshSplitter directly, to leave mappers out or to look between the steps. Solids are judged by
 * closedness and volume, single triangles by exact values. The last test needs no hull and checks
 * only what the mappers give to cap points.
 */
#include "cutting/hull/FastHull.h"

#include <gtest/gtest.h>

#include "content/modelling/Shapes.h"
#include "cutting/MeshChecks.h"
#include "cutting/hull/ColorMapper.h"
#include "cutting/hull/MeshSplitter.h"
#include "cutting/hull/Triangulator.h"
#include "cutting/hull/UvMapper.h"
#include "engine/core/Log.h"

namespace julienne::Cleavix {
namespace {

using content::Block;

SplitResult Split(const Mesh& mesh, Vector3 point, Vector3 normal, bool fillCut = true) {
    const WorldUvMapper uvMapper;
    const SolidColorMapper colorMapper;
    return FastHull(mesh).Split(point, normal, fillCut, &uvMapper, &colorMapper);
}

TEST(HullSplitting, HalvesAreClosedAndShareTheVolume) {
    const MeshPtr cube = Block({2, 2, 2}).ToMesh(), ring = content::Torus(2, 0.5f).ToMesh();
    const MeshPtr star = content::Extrude(content::Star(5, 2, 0.7f), 1, 0).ToMesh();
    const MeshPtr overlapping = content::Extrude(content::Star(5, 2, 0.7f), 1, 0).Repeat(2, {1.5f, 0, 0.4f}).ToMesh();
    // The shares follow from the shapes. The cube spans -1 to 1, so a cut at y = 0.5 leaves 0.5 of
    // 2 above, or 0.25. The plane x + y + z = 1 passes through three corners and cuts off a
    // tetrahedron of 2 * 2 * 2 / 6, which is 1/6 of the cube's 8.
    const struct {
        const char* name;
        MeshPtr mesh;
        Vector3 point, normal;
        /// Of the half that the normal points to; negative when it is not worth working out.
        float shareOfA;
    } cases[] = {
        {"off-centre", cube, {0, 0.5f, 0}, {0, 1, 0}, 0.25f},
        {"zero normal counts as up", cube, {0, 0.5f, 0}, {}, 0.25f},
        {"through two edges, long normal", cube, {}, {3, 3, 0}, 0.5f},
        {"through three corners", cube, {1, 1, -1}, {1, 1, 1}, 1 / 6.0f},
        {"a cap with a hole", ring, {0, 0.1f, 0}, {0, 1, 0}, -1},
        {"a cap with a hole, through vertices", ring, {}, {0, 1, 0}, 0.5f},
        {"two loops through vertices", ring, {}, {1, 0, 0}, 0.5f},
        {"concave cap", star, {}, {0, 1, 0}, 0.5f},
        {"overlapping parts are not holes", overlapping, {}, {0, 1, 0}, 0.5f},
        {"two tips of a concave shape", star, {0, 0, -1}, {0, 0, 1}, -1},
    };
    for (const auto& [name, mesh, point, normal, shareOfA] : cases) {
        SCOPED_TRACE(name);
        const SplitResult split = Split(*mesh, point, normal);
        const MeshPtr a = split.resultA->GetMesh(), b = split.resultB->GetMesh();
        ASSERT_TRUE(a && b);
        for (const MeshPtr& half : {a, b}) {
            EXPECT_TRUE(IsClosed(*half));
            EXPECT_TRUE(IsFinite(*half));
            EXPECT_LT(BackwardArea(*half), 1e-4f);
        }
        // Dividing by the whole makes the tolerance relative, so that shapes of different sizes
        // are held to the same accuracy.
        EXPECT_NEAR((a->Volume() + b->Volume()) / mesh->Volume(), 1, 1e-4f);
        if (shareOfA >= 0) {
            EXPECT_NEAR(a->Volume() / mesh->Volume(), shareOfA, 1e-4f);
        }
    }
}

TEST(HullSplitting, RejectsMissesAndSlivers) {
    const MeshPtr cube = Block({2, 2, 2}).ToMesh();
    // Gives which halves were kept, as (A, B), and requires A's mesh to be null exactly when A is
    // empty.
    const auto kept = [](const SplitResult& split) {
        EXPECT_EQ(split.resultA->IsEmpty(), !split.resultA->GetMesh());
        return std::pair(!split.resultA->IsEmpty(), !split.resultB->IsEmpty());
    };
    EXPECT_EQ(kept(Split(*cube, {0, 5, 0}, Vector3::Up())), std::pair(false, true));
    // The part above would be 0.00005 high and is dropped, while the 0.001 left by a cut at y =
    // 0.999 is kept, so the limit lies between the two.
    EXPECT_EQ(kept(Split(*cube, {0, 0.99995f, 0}, Vector3::Up())), std::pair(false, true));
    EXPECT_EQ(kept(Split(*cube, {0, -0.99995f, 0}, Vector3::Up())), std::pair(true, false));
    EXPECT_EQ(kept(Split(*cube, {0, 0.999f, 0}, Vector3::Up())), std::pair(true, true));
    EXPECT_EQ(kept(Split(*Block({1, 4e-6f, 1}).ToMesh(), {}, Vector3::Up())), std::pair(false, false));

    // A plane along a face leaves that face alone above it, and closes the rest over it.
    const SplitResult alongFace = Split(*cube, {0, 1, 0}, Vector3::Up());
    EXPECT_EQ(kept(alongFace), std::pair(false, true));
    const MeshPtr rest = alongFace.resultB->GetMesh();
    EXPECT_TRUE(IsClosed(*rest));
    EXPECT_TRUE(IsFinite(*rest));
    EXPECT_NEAR(rest->Volume(), cube->Volume(), 1e-4f);
    EXPECT_EQ(kept(Split(Mesh(), {}, Vector3::Up())), std::pair(false, false));
}

TEST(HullSplitting, BlendsEveryChannelOfAnOpenMeshAndAddsNoCap) {
    Mesh triangle;
    // The plane y = 0 crosses both edges from the top corner a quarter of the way down, since y
    // runs from 1 to -3. There x has gone from 0 to 1 of 4.
    triangle.vertices = {{0, 1, 0}, {4, -3, 0}, {-4, -3, 0}};
    triangle.normals = {{0, 0, -1}, {3, 0, -1}, {3, 0, -1}};
    triangle.colors = {{0, 0, 0, 255}, {103, 0, 0, 255}, {103, 0, 0, 255}};
    triangle.tangents = {{1, 0, 0, 1}, {1, 0, 0, -1}, {1, 0, 0, 1}};
    triangle.uv = {{0, 0}, {1, 0}, {0, 1}};
    triangle.triangles = {0, 1, 2};

    const SplitResult split = Split(triangle, {}, Vector3::Up());
    const MeshPtr tip = split.resultA->GetMesh();
    ASSERT_EQ(tip->vertices, (std::vector<Vector3>{{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}}));
    // The blend (0.75, 0, -1) has length 1.25 and is scaled back to unit length.
    EXPECT_EQ(tip->normals[1], Vector3(0.6f, 0, -0.8f));
    // 103 / 4 is 25.75, and the fraction is dropped, not rounded.
    EXPECT_EQ(tip->colors[1].r, 25);
    // The w is not blended, which would give 0.5; the lower corner's -1 is expected.
    EXPECT_EQ(tip->tangents[1], Vector4(1, 0, 0, -1));
    EXPECT_EQ(tip->uv, (std::vector<Vector2>{{0, 0}, {0.25f, 0}, {0, 0.25f}}));
    // The part below has four sides, hence two triangles. A lone cut edge closes no loop, so no
    // cap is added although the fill is on.
    EXPECT_EQ(split.resultB->GetMesh()->TriangleCount(), 2);
}

TEST(HullSplitting, VerticesOnThePlaneBelongAboveAndAddNoCutEdge) {
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 2, 0}};
    // One corner on the plane and two below, then all three on it, then one above so that half A has some height.
    mesh.triangles = {0, 1, 2, 0, 3, 4, 3, 4, 5};
    const SplitResult split = FastHull(mesh).Split({}, Vector3::Up(), true, nullptr, nullptr);
    const MeshPtr a = split.resultA->GetMesh(), b = split.resultB->GetMesh();
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->TriangleCount(), 3);
    // The split triangle's part above is its lone corner three times over.
    for (int corner : {0, 1, 2}) EXPECT_EQ(a->vertices[a->triangles[corner]], Vector3::Zero());
    ASSERT_EQ(b->TriangleCount(), 2);
    // The lone corner lies on the plane, so both crossing points fall on it and the second
    // triangle has no area. The first keeps the whole triangle and its winding: 1 * -1 - (-1 * -1)
    // = -2.
    EXPECT_EQ(b->vertices[b->triangles[4]], b->vertices[b->triangles[5]]);
    EXPECT_FLOAT_EQ(Cross(b->vertices[b->triangles[1]] - b->vertices[b->triangles[0]],
                          b->vertices[b->triangles[2]] - b->vertices[b->triangles[0]])
                        .z,
                    -2);
    EXPECT_EQ(split.center, Vector3::Zero());
}

TEST(HullSplitting, CapsHaveOnePointPerCutEdgeUnitNormalsAndTheirMeanAsCentre) {
    const MeshPtr cube = Block({2, 2, 2}).ToMesh();
    Mesh a, b;
    MeshSplitter splitter(HullView::Of(*cube), {0, 0.25f, 0}, {0, 4, 0}, HullLists::Of(a), HullLists::Of(b));
    splitter.AssignVertices();
    splitter.AssignTriangles();
    const int cutEdges = static_cast<int>(splitter.CutEdges().size());
    const WorldUvMapper uvMapper;
    const SolidColorMapper colorMapper;
    CutOutline outline;
    const Vector3 center = splitter.FillCutEdges(&uvMapper, &colorMapper, &Triangulator::FillCap, outline);

    Vector3 sum;
    int capPoints = 0;
    // Walks back from the end of B, where the cap's points come last, until a normal does not
    // point up. The cube's own top face went to A, so it cannot be counted by mistake. The
    // matching point from the end of A must face down.
    for (int i = b.VertexCount() - 1; i >= 0 && b.normals[i] == Vector3::Up(); --i, ++capPoints) {
        sum += b.vertices[i];
        EXPECT_FLOAT_EQ(b.normals[i].Magnitude(), 1);
        EXPECT_EQ(a.normals[a.VertexCount() - 1 - capPoints], Vector3::Down());
    }
    EXPECT_GT(cutEdges, 3);
    // A closed loop has as many corners as edges, so no corner may be entered twice.
    EXPECT_EQ(capPoints, cutEdges);
    EXPECT_EQ(center, sum / static_cast<float>(capPoints));
    EXPECT_FLOAT_EQ(center.y, 0.25f);
}

TEST(HullSplitting, CapsNeedAMapperForEachChannelPresent) {
    Mesh cube = *Block({2, 2, 2}).ToMesh();
    std::vector<std::string> warnings;
    const Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    const auto split = [&](bool fillCut) {
        return FastHull(cube).Split({0, 0.5f, 0}, Vector3::Up(), fillCut, nullptr, nullptr);
    };

    // Both mappers are missing, but only the colour one is reported; the uv one follows once the
    // colours are gone. Each time the half stays open.
    EXPECT_FALSE(IsClosed(*split(true).resultA->GetMesh()));
    cube.colors.clear();
    EXPECT_FALSE(IsClosed(*split(true).resultA->GetMesh()));
    EXPECT_EQ(split(false).center, Vector3::Zero());
    cube.uv.clear();
    cube.normals.clear();
    const MeshPtr bare = split(true).resultA->GetMesh();
    EXPECT_TRUE(IsClosed(*bare));
    EXPECT_TRUE(bare->normals.empty() && bare->uv.empty() && bare->colors.empty());
    EXPECT_FLOAT_EQ(split(true).center.y, 0.5f);

    // The sink refers to the local list of warnings, so it must be replaced before that list goes
    // out of scope.
    Log::SetSink(previous);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "Fill cut failed: A ColorMapper was not provided even though the mesh has a color channel",
                  "Fill cut failed: A UvMapper was not provided even though the mesh has a tangent/uv channel"}));
}

TEST(HullSplitting, UvMappersPlaceTheCap) {
    using Uvs = std::vector<Vector2>;
    // Seen along -z the frame is plain x and y.
    const std::vector<Vector3> points{{1, 0, 0}, {5, 2, 0}};
    const Vector3 normal = Vector3::Back();

    WorldUvMapper world;
    world.scale = {2, 3};
    // The point (5, 2) is (4, 2) away from (1, 0), and times the scale (2, 3) that is (8, 6).
    EXPECT_EQ(world.Map(points, normal).uvsB, (Uvs{{0, 0}, {8, 6}}));
    EXPECT_EQ(world.Map(points, Vector3::Up()).tangentsB[0], Vector4(1, 0, 0, -1));

    TargetUvMapper target;
    target.targetStart = {512, 0};
    target.targetSize = {512, 1024};
    // The 4 by 2 extent of the points is stretched over the whole target. 512 comes out as 0.5 and
    // 512 + 512 as 1, so the target is given in units of 1/1024.
    EXPECT_EQ(target.Map(points, normal).uvsA, (Uvs{{0.5f, 0}, {1, 1}}));
    // These points have no height to divide by, and v stays at the start of the target.
    EXPECT_EQ(target.Map(std::vector<Vector3>{{1, 2, 0}, {5, 2, 0}}, normal).uvsA, (Uvs{{0.5f, 0}, {1, 0}}));
    target.square = true;
    // The larger side, 4, now counts for both axes and the shorter is centred: a height of 2 in 4
    // runs from 0.25 to 0.75.
    EXPECT_EQ(target.Map(points, normal).uvsA, (Uvs{{0.5f, 0.25f}, {1, 0.75f}}));
    target.centerMeshOrigo = true;
    // Each axis now reaches equally far to both sides of the origin. The square's x range 1 to 5
    // becomes -5 to 5, so x = 1 lies at 0.6 of it and u is 0.5 + 0.6 / 2 = 0.8. Its y range -1 to
    // 3 becomes -3 to 3, so y = 2 lies at 5/6.
    EXPECT_EQ(target.Map(points, normal).uvsA, (Uvs{{0.8f, 0.5f}, {1, 5 / 6.0f}}));
}

}  // namespace
}  // namespace julienne::Cleavix
