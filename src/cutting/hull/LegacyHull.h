#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "cutting/hull/HullRecords.h"
#include "cutting/hull/IHull.h"

namespace julienne::Cleavix {

struct CutOutline;

/// The older hull: it welds vertices at one position into points and keeps edge and triangle records, so that both
/// triangles on an edge are cut at the same point. A split empties the hull, so it can be split once; a half that is
/// too thin is emptied. It has no colour channel, reports no cap centre and is never made into pieces.
class LegacyHull : public IHull {
public:
    /// Its own limits, coarser than those of `FastHull`; nothing changes them.
    static constexpr float smallestValidLength = 0.01f;
    static constexpr float smallestValidRatio = 0.05f;

    explicit LegacyHull(const Mesh& mesh);
    LegacyHull(const LegacyHull&) = delete;
    LegacyHull& operator=(const LegacyHull&) = delete;

    bool IsEmpty() const override;
    /// Null once the hull is empty.
    MeshPtr GetMesh() const override;
    SplitResult Split(Vector3 localPointOnPlane, Vector3 localPlaneNormal, bool fillCut, const UvMapper* uvMapper,
                      const ColorMapper* colorMapper) override;
    void Clear();

    int PointCount() const;
    int EdgeCount() const;

private:
    /// The channels of one vertex; those that the hull lacks are ignored.
    struct VertexData {
        Vector3 position;
        Vector3 normal;
        Vector4 tangent;
        Vector2 uv;
    };
    /// What one split works with.
    struct Cut;

    /// An empty half of `reference`, with its channels and room for its counts.
    explicit LegacyHull(const LegacyHull* reference);

    Point* AddUniquePoint(Vector3 position);
    Edge* AddUniqueEdge(Point* point0, Point* point1);
    void AddTriangle(int vertex0, int vertex1, int vertex2);
    /// Returns the new vertex's index.
    int AddVertex(const VertexData& vertex);
    VertexData VertexAt(int vertex) const;
    void SetIndices();
    void AssignPoints(Cut& cut) const;
    void AssignVertices(Cut& cut) const;
    void AssignEdges(Cut& cut) const;
    void AssignTriangles(Cut& cut) const;
    /// `top` is the corner alone on its side; the edges run from it to the corners that follow.
    void SplitTriangle(Cut& cut, int top, int cw, int ccw, const Edge& topToCw, const Edge& topToCcw) const;
    /// The vertex where `edge` crosses the plane, blended from vertex `from` towards vertex `to`.
    VertexData Crossing(const Cut& cut, const Edge& edge, int from, int to) const;
    static void SortCutEdges(Cut& cut);
    void FillCutEdges(Cut& cut, const UvMapper* uvMapper) const;
    static void ValidateOutput(LegacyHull& a, LegacyHull& b, Vector3 planeNormal);
    float LengthAlongAxis(Vector3 axis) const;
    void ClearLocked();

    /// The hull's lock.
    mutable std::mutex _key;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector4> _tangents;
    std::vector<Vector2> _uvs;
    bool _hasNormals;
    bool _hasTangents;
    bool _hasUvs;
    std::vector<Point*> _vertexToPointMap;
    std::vector<std::unique_ptr<Point>> _points;
    std::vector<std::unique_ptr<Edge>> _edges;
    std::vector<Triangle> _triangles;
    /// For finding points and edges again: points by their cell of the welding distance, edges by their two points.
    std::unordered_map<std::uint64_t, std::vector<Point*>> _pointCells;
    std::map<std::pair<const Point*, const Point*>, Edge*> _edgesByPoints;
};

}  // namespace julienne::Cleavix
