#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace julienne {

/// A flat grid of evenly spaced vertices in its node's local x-z plane, centred on the node, built when the node is
/// created. Large grids are cut into chunks of at most 256 x 256 vertices so that every mesh stays within 16-bit
/// indices; the texture coordinates run 0..1 across the whole grid whatever the chunking, so one texture covers it
/// seamlessly. The chunks live under a child "Grid" as "GridPart0", "GridPart1", ..., row by row from -x -z.
///
/// The node must have no children of its own (building removes them) and x and z scale 1: chunk offsets are divided
/// by the node's scale while the chunk meshes are not.
class GridGenerator : public Component {
public:
    /// One chunk, only while building.
    struct MeshData {
        /// (cellsX + 1) x (cellsZ + 1), row by row along +z, each row along +x; chunk-local, lower-left at the origin.
        std::vector<Vector3> vertices;
        std::vector<Vector2> uvs;
        std::vector<int> indeces;
        /// The chunk's lower-left corner relative to the grid centre.
        Vector3 meshPosition;
        /// Units along x and z.
        Vector2 meshSize;
        Vector2 textureOffset;
        Vector2 textureSize;
    };

    /// Cells per unit along both axes.
    float vertexDensityPerUnit = 2;
    /// Units along local x and z.
    float gridWidth = 2;
    float gridHeight = 2;
    /// Cells along one side of one chunk at most.
    int maxChunkSize = 255;
    MaterialPtr gridMaterial;

    int MaxChunkSize() const { return maxChunkSize; }
    void SetMaxChunkSize(int value) { maxChunkSize = value; }
    int VertexCount() const { return _vertexCount; }
    int TrianglesCount() const { return _trianglesCount; }
    float VertexDensityPerUnit() const { return vertexDensityPerUnit; }
    float GridWidth() const { return gridWidth; }
    float GridHeight() const { return gridHeight; }
    /// Each stores only a value that differs noticeably; none rebuilds the grid.
    void SetVertexDensityPerUnit(float value);
    void SetGridWidth(float value);
    void SetGridHeight(float value);
    Node* Grid() const { return _grid; }
    const std::vector<MeshPtr>& Meshes() const { return _meshes; }

    /// Builds the grid again from scratch, removing every child of the node first.
    void CreateGrid();
    /// The chunks of a grid of widthCount x heightCount cells spanning `size` units.
    std::vector<MeshData> CreateGridMesh(int widthCount, int heightCount, Vector2 size) const;
    /// One chunk; `offset` is its lower-left corner measured from the grid's, `totalSize` the whole grid's size.
    static MeshData CreateGridMesh(int widthCount, int heightCount, Vector2 size, Vector3 position, Vector2 offset,
                                   Vector2 totalSize);
    void ClearMeshes();

    void OnCreate() override { CreateGrid(); }
    void OnDestroy() override { ClearMeshes(); }

private:
    int _vertexCount = 0;
    int _trianglesCount = 0;
    Ref<Node> _grid;
    std::vector<MeshPtr> _meshes;
};

}  // namespace julienne
