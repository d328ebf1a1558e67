/*
 * Checks how a flat grid mesh is generated: its vertex and triangle counts, its winding, its place
 * around the node, and its division into chunks. A grid appears when its node is awake, as a child
 * node holding one part for each chunk. Writing a size afterwards changes only the setting, and
 * CreateGrid has to be called to rebuild. Most tests therefore set the fields or the scale on a
 * dormant node, wake it, and then compare the parts with numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "pastry_and_decoration/grid/GridGenerator.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class GridGeneratorTest : public EngineTest {};

// The cross product of two edges, left at its full length. Its direction follows the order of the
// three indices, so the sign of y tells which way the triangle is wound, whatever the stored
// normals say.
Vector3 FaceNormal(const Mesh& mesh, int triangle) {
    const Vector3 a = mesh.vertices[mesh.triangles[3 * triangle]];
    const Vector3 b = mesh.vertices[mesh.triangles[3 * triangle + 1]];
    const Vector3 c = mesh.vertices[mesh.triangles[3 * triangle + 2]];
    return Cross(b - a, c - a);
}

TEST_F(GridGeneratorTest, DefaultsGiveOneChunkFacingUpWithUvsAcrossIt) {
    Node& node = Node::Create("dough");
    GridGenerator& grid = node.Add<GridGenerator>();
    // Four cells each way give 5 x 5 = 25 vertices, and two triangles a cell give 4 x 4 x 2 = 32.
    EXPECT_EQ(grid.VertexCount(), 25);
    EXPECT_EQ(grid.TrianglesCount(), 32);
    ASSERT_NE(grid.Grid(), nullptr);
    EXPECT_EQ(grid.Grid()->Parent(), &node);
    ASSERT_EQ(grid.Grid()->ChildCount(), 1);
    const Node& part = *grid.Grid()->Children()[0];
    EXPECT_EQ(part.Name(), "GridPart0");
    const MeshRenderer* renderer = part.Get<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->castShadows);
    const Mesh& mesh = *renderer->mesh;
    ASSERT_EQ(mesh.VertexCount(), 25);
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    for (int t = 0; t < mesh.TriangleCount(); ++t) EXPECT_GT(FaceNormal(mesh, t).y, 0) << t;
    for (const Vector3& normal : mesh.normals) EXPECT_NEAR(normal.y, 1, 1e-5f);
    // Centred: the chunk starts at the grid's lower-left corner.
    EXPECT_NEAR(part.LocalPosition().x, -1, 1e-6f);
    EXPECT_NEAR(part.LocalPosition().z, -1, 1e-6f);
    // Vertices are measured from the chunk's own corner and run from 0 to 2; the part's offset of
    // -1 is what centres them on the node.
    EXPECT_NEAR(mesh.vertices.back().x, 2, 1e-6f);
    EXPECT_NEAR(mesh.vertices.back().z, 2, 1e-6f);
}

TEST_F(GridGeneratorTest, LargeGridsAreCutIntoChunksThatTileTheGridAndItsTexture) {
    Node& node = Node::CreateDormant("large");
    GridGenerator& grid = node.Add<GridGenerator>([](GridGenerator& g) {
        g.gridWidth = 60;
        g.gridHeight = 30;
        g.vertexDensityPerUnit = 10;  // 600 x 300 cells
    });
    node.Wake();
    // Returns the chunk data without adding parts to the grid built on waking, which is compared
    // with it at the end.
    const std::vector<GridGenerator::MeshData> chunks = grid.CreateGridMesh(600, 300, {60, 30});
    ASSERT_EQ(chunks.size(), 6u);
    // 600 cells across split into 255 + 255 + 90, and 300 into 255 + 45. A full chunk of 255 x 255
    // cells has 256 x 256 = 65536 vertices, as many as 16-bit indices can tell apart.
    const int cols[] = {255, 255, 90, 255, 255, 90};
    const int rows[] = {255, 255, 255, 45, 45, 45};
    int vertices = 0, triangles = 0;
    float minU = 1, maxU = 0, minV = 1, maxV = 0;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const GridGenerator::MeshData& chunk = chunks[i];
        EXPECT_EQ(chunk.vertices.size(), static_cast<std::size_t>((cols[i] + 1) * (rows[i] + 1))) << i;
        EXPECT_LE(chunk.vertices.size(), 65536u);
        EXPECT_EQ(chunk.indeces.size(), static_cast<std::size_t>(6 * cols[i] * rows[i])) << i;
        // Indices count from the start of their own chunk, so each must stay below that chunk's
        // vertex count, not the whole grid's.
        EXPECT_TRUE(std::ranges::all_of(
            chunk.indeces, [&](int index) { return index >= 0 && index < static_cast<int>(chunk.vertices.size()); }));
        EXPECT_NEAR(chunk.meshSize.x, 0.1f * cols[i], 1e-3f);
        EXPECT_NEAR(chunk.meshSize.y, 0.1f * rows[i], 1e-3f);
        // Neighbours each keep their own copy of the vertices on a shared edge. The sum is 603 x
        // 302 = 182106, more than the 601 x 301 = 180901 of an undivided sheet.
        vertices += static_cast<int>(chunk.vertices.size());
        triangles += static_cast<int>(chunk.indeces.size() / 3);
        for (const Vector2& uv : chunk.uvs) {
            minU = std::min(minU, uv.x), maxU = std::max(maxU, uv.x);
            minV = std::min(minV, uv.y), maxV = std::max(maxV, uv.y);
        }
    }
    // Row by row from the lower left; the last column and row take the remainder.
    EXPECT_NEAR(chunks[0].meshPosition.x, -30, 1e-3f);
    EXPECT_NEAR(chunks[0].meshPosition.z, -15, 1e-3f);
    // Two full chunks come before this one: 510 cells of 0.1 make 51 units. The next line starts
    // the second row, 255 cells or 25.5 units up.
    EXPECT_NEAR(chunks[2].meshPosition.x, -30 + 51, 1e-3f);
    EXPECT_NEAR(chunks[3].meshPosition.z, -15 + 25.5f, 1e-3f);
    EXPECT_NEAR(chunks[5].meshPosition.x + chunks[5].meshSize.x, 30, 1e-3f);
    EXPECT_NEAR(chunks[5].meshPosition.z + chunks[5].meshSize.y, 15, 1e-3f);
    EXPECT_NEAR(minU, 0, 1e-5f);
    EXPECT_NEAR(maxU, 1, 1e-5f);
    EXPECT_NEAR(minV, 0, 1e-5f);
    EXPECT_NEAR(maxV, 1, 1e-5f);
    // Neighbouring chunks meet in texture space too.
    EXPECT_NEAR(chunks[0].textureOffset.x + chunks[0].textureSize.x, chunks[1].textureOffset.x, 1e-5f);

    // The built grid agrees, part by part.
    EXPECT_EQ(grid.VertexCount(), vertices);
    EXPECT_EQ(grid.TrianglesCount(), triangles);
    ASSERT_EQ(grid.Grid()->ChildCount(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(grid.Grid()->Children()[i]->Name(), "GridPart" + std::to_string(i));
    EXPECT_EQ(grid.Meshes().size(), 6u);
}

TEST_F(GridGeneratorTest, SizesRoundUpToWholeCellsAndRebuildingRemovesEveryChild) {
    Node& node = Node::CreateDormant("grid");
    GridGenerator& grid = node.Add<GridGenerator>([](GridGenerator& g) { g.gridWidth = 1.1f; });
    node.Wake();
    // With the default four cells the other way, this makes 4 x 5 = 20 vertices, the count that
    // must still stand after the width is written below.
    EXPECT_EQ(grid.VertexCount(), (3 + 1) * (4 + 1)) << "ceil(2.2) = 3 cells across";

    // These references do not keep their nodes alive; they turn false once the nodes are
    // destroyed. The stray was not made by the grid, yet a rebuild clears it too.
    Ref<Node> stray = &node.AddChild("stray");
    Ref<Node> oldGrid = grid.Grid();
    grid.SetGridWidth(1.1f + 1e-9f);  // no noticeable change
    EXPECT_FLOAT_EQ(grid.GridWidth(), 1.1f);
    grid.SetGridWidth(2);
    EXPECT_EQ(grid.VertexCount(), 20) << "writing does not rebuild";
    grid.CreateGrid();
    EXPECT_EQ(grid.VertexCount(), 25);
    EXPECT_EQ(grid.Meshes().size(), 1u);
    // The old children are checked after a frame, when their destruction has gone through; only
    // the new grid node may remain.
    Step();
    EXPECT_FALSE(stray);
    EXPECT_FALSE(oldGrid);
    EXPECT_EQ(node.ChildCount(), 1);
}

TEST_F(GridGeneratorTest, ChunkOffsetsAreDividedByTheNodesScale) {
    Node& node = Node::CreateDormant("scaled");
    node.SetLocalScale({2, 1, 2});
    GridGenerator& grid = node.Add<GridGenerator>();
    node.Wake();
    const Node& part = *grid.Grid()->Children()[0];
    // The centring offset of -1 is divided by the scale of 2, so that the node's scale brings it
    // back to -1 in the world. The part's own scale stays 1.
    EXPECT_NEAR(part.LocalPosition().x, -0.5f, 1e-6f);
    EXPECT_NEAR(part.LocalScale().x, 1, 1e-6f);

    // A grid built while flattened keeps finite offsets.
    Node& flat = Node::CreateDormant("flat");
    // Dividing by the zero scales would give infinities or NaN. The z axis keeps a scale of 1, so
    // its offset is still -1.
    flat.SetLocalScale({0, 0, 1});
    GridGenerator& flatGrid = flat.Add<GridGenerator>();
    flat.Wake();
    const Vector3 at = flatGrid.Grid()->Children()[0]->LocalPosition();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_NEAR(at.z, -1, 1e-6f);
}

}  // namespace
}  // namespace julienne
