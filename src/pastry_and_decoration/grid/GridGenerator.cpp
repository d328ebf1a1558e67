/*
 * Builds a flat grid in the node's xz plane, centred on its origin and cut into chunks of at most
 * `maxChunkSize` cells a side. `CreateGrid` clears the old result, turns size and density into
 * cell counts and makes one renderer per chunk under a new "Grid" node. One `CreateGridMesh` lays
 * out the chunks, the other fills the vertices, uvs and triangles of a single chunk. The setters
 * only store a value; it shows after the next `CreateGrid`.
 */
#include "pastry_and_decoration/grid/GridGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Scalar.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "foundation/util/TransfromExtension.h"

namespace julienne {

void GridGenerator::SetVertexDensityPerUnit(float value) {
    if (!Approximately(vertexDensityPerUnit, value)) vertexDensityPerUnit = value;
}

void GridGenerator::SetGridWidth(float value) {
    if (!Approximately(gridWidth, value)) gridWidth = value;
}

void GridGenerator::SetGridHeight(float value) {
    if (!Approximately(gridHeight, value)) gridHeight = value;
}

// Destroys all children of the node, not just an earlier grid, so nothing that must last may hang
// under it.
void GridGenerator::CreateGrid() {
    Node& node = GetNode();
    // A copy: destroying may edit the list.
    for (Node* child : std::vector<Node*>(node.Children())) child->Destroy();
    ClearMeshes();

    // Rounded up, so the cells are never larger than the density asks for: a width of 2.5 at a
    // density of 3 gives 7.5, hence 8 cells of 0.3125 units.
    const int widthCount = static_cast<int>(std::ceil(gridWidth * vertexDensityPerUnit));
    const int heightCount = static_cast<int>(std::ceil(gridHeight * vertexDensityPerUnit));
    const std::vector<MeshData> chunks = CreateGridMesh(widthCount, heightCount, {gridWidth, gridHeight});

    _vertexCount = 0;
    _trianglesCount = 0;
    Node& grid = Node::Create("Grid", &node);
    TransfromExtension::ResetTransform(grid);
    _grid = &grid;

    const Vector3 scale = node.LocalScale();
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const MeshData& chunk = chunks[i];
        // Neighbouring chunks have their own vertices along a shared edge, so this total is higher
        // than for one undivided grid.
        _vertexCount += static_cast<int>(chunk.vertices.size());
        _trianglesCount += static_cast<int>(chunk.indeces.size() / 3);

        Mesh mesh;
        mesh.vertices = chunk.vertices;
        mesh.uv = chunk.uvs;
        mesh.triangles = chunk.indeces;
        mesh.RecalculateNormals();
        MeshPtr shared = Share(std::move(mesh));
        _meshes.push_back(shared);

        Node& part = Node::Create("GridPart" + std::to_string(i), &grid);
        MeshRenderer& renderer = MeshRenderer::AddTo(part, shared, gridMaterial);
        renderer.castShadows = false;
        // A flattened (zero) scale divides nothing: the offset stays as it is rather than become infinite.
        const auto unscale = [](float offset, float by) { return by != 0 ? offset / by : offset; };
        part.SetLocalPosition({unscale(chunk.meshPosition.x, scale.x), unscale(chunk.meshPosition.y, scale.y),
                               unscale(chunk.meshPosition.z, scale.z)});
        part.SetLocalScale(1);
    }
}

std::vector<GridGenerator::MeshData> GridGenerator::CreateGridMesh(int widthCount, int heightCount,
                                                                   Vector2 size) const {
    std::vector<MeshData> chunks;
    // Also guards the code below: a count of 0 would divide by zero, and a chunk size of 0 would
    // keep the loops from ever advancing.
    if (widthCount <= 0 || heightCount <= 0 || maxChunkSize <= 0) return chunks;
    const float width = size.x;
    const float height = size.y;
    const float cellWidth = width / static_cast<float>(widthCount);
    const float cellHeight = height / static_cast<float>(heightCount);

    float z = -height / 2;
    for (int rowsDone = 0; rowsDone < heightCount;) {
        const int rows = std::min(maxChunkSize, heightCount - rowsDone);
        float x = -width / 2;
        for (int colsDone = 0; colsDone < widthCount;) {
            // The last chunk of a row takes what is left: 250 cells with a chunk size of 100 give
            // 100, 100 and 50.
            const int cols = std::min(maxChunkSize, widthCount - colsDone);
            // Positions run from minus half the size, while the texture offset has to start at 0,
            // hence the added half. At a width of 10, a chunk at x = -5 gets offset 0 and one at x
            // = 0 gets 5, which is u = 0.5.
            chunks.push_back(CreateGridMesh(cols, rows, {cellWidth * cols, cellHeight * rows}, {x, 0, z},
                                            {x + width / 2, z + height / 2}, {width, height}));
            colsDone += cols;
            x += cellWidth * cols;
        }
        rowsDone += rows;
        z += cellHeight * rows;
    }
    return chunks;
}

GridGenerator::MeshData GridGenerator::CreateGridMesh(int widthCount, int heightCount, Vector2 size, Vector3 position,
                                                      Vector2 offset, Vector2 totalSize) {
    MeshData data;
    const int w = widthCount;
    const int h = heightCount;
    // The chunk's window in the whole grid's 0 to 1 uv range; it lets one texture run on across
    // the chunk borders instead of repeating in each chunk.
    data.textureOffset = {offset.x / totalSize.x, offset.y / totalSize.y};
    data.textureSize = {size.x / totalSize.x, size.y / totalSize.y};
    // A row of w cells needs w + 1 vertices, which is why both vertex loops include their upper
    // bound.
    data.vertices.reserve(static_cast<std::size_t>((w + 1) * (h + 1)));
    data.uvs.reserve(data.vertices.capacity());
    for (int i = 0; i <= h; ++i) {
        for (int j = 0; j <= w; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(w);
            const float v = static_cast<float>(i) / static_cast<float>(h);
            data.vertices.push_back({size.x * u, 0, size.y * v});
            data.uvs.push_back(
                {u * data.textureSize.x + data.textureOffset.x, v * data.textureSize.y + data.textureOffset.y});
        }
    }
    data.indeces.reserve(static_cast<std::size_t>(6 * w * h));
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
            // The cell's corner with the lowest x and z; adding w + 1 steps one row on. With w =
            // 2, the cell at i = 1, j = 0 starts at vertex 3 and gives the triangles 3, 6, 4 and
            // 4, 6, 7.
            const int vertex = i * (w + 1) + j;
            // Both triangles face +y.
            data.indeces.insert(data.indeces.end(),
                                {vertex, vertex + w + 1, vertex + 1, vertex + 1, vertex + w + 1, vertex + w + 2});
        }
    }
    data.meshPosition = position;
    data.meshSize = size;
    return data;
}

void GridGenerator::ClearMeshes() { _meshes.clear(); }

}  // namespace julienne
