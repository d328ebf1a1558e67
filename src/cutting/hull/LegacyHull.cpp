/*
 * Cuts a mesh by a plane through welded points and shared edges. Building a hull welds positions
 * into points, then adds triangles that find or create the edges between them. A split fills a
 * local record in a fixed order: points and edges are numbered, points get heights, vertices go to
 * their halves, crossed edges get one crossing, and triangles are copied or cut from all of these.
 * The cut edges that the triangles leave are chained and filled as caps. The public methods take
 * the hull's lock, and the private steps never take it themselves.
 */
#include "cutting/hull/LegacyHull.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "cutting/hull/CutOutline.h"
#include "cutting/hull/Triangulator.h"
#include "cutting/hull/UvMapper.h"

namespace julienne::Cleavix {
namespace {

/// Points closer than this are one; the cells of the look-up are as wide.
constexpr float kWeldDistance = 1e-5f;

// Floor, not truncation, keeps the cells on both sides of zero equally wide: -0.000004 falls in
// cell -1 and 0.000004 in cell 0. The result is 64 bits wide because a 32-bit cell number would
// overflow at about 21,475 units.
std::int64_t CellOf(float coordinate) { return static_cast<std::int64_t>(std::floor(coordinate / kWeldDistance)); }

// Two cells may share a key. That costs extra comparisons but joins no points, since
// AddUniquePoint compares the positions themselves. The casts to unsigned let negative cells wrap
// around without signed overflow.
std::uint64_t CellKey(std::int64_t x, std::int64_t y, std::int64_t z) {
    return static_cast<std::uint64_t>(x) * 73856093u ^ static_cast<std::uint64_t>(y) * 19349663u ^
           static_cast<std::uint64_t>(z) * 83492791u;
}

}  // namespace

// Lives for one call of Split. The per-point and per-edge lists are indexed by the numbers that
// SetIndices gives, so they mean nothing before it has run.
struct LegacyHull::Cut {
    Vector3 point;
    Vector3 normal;
    std::unique_ptr<LegacyHull> a;
    std::unique_ptr<LegacyHull> b;
    /// Per point, by index.
    std::vector<float> heights;
    /// Per vertex: its index in its half.
    std::vector<int> oldToNewVertexMap;
    /// Per edge, by index: where the plane crosses it, if it does.
    std::vector<std::optional<EdgeHit>> hits;
    // Per edge, by index; meaningful only where `hits` has a value.
    std::vector<Vector3> hitPositions;
    /// What the hits point to; they live as long as the cut.
    std::vector<std::unique_ptr<Point>> hitPoints;
    std::vector<std::unique_ptr<Edge>> hitEdges;
    /// Each runs counter-clockwise about the outward normal of its half's cap.
    std::vector<CutEdge> cutEdgesA;
    std::vector<CutEdge> cutEdgesB;
    /// The same edges chained into loops.
    CutOutline outlineA;
    CutOutline outlineB;

    // A point exactly on the plane counts as above, so each point has one side and there is no
    // third case to handle.
    bool IsAbove(const Point& point) const { return heights[point.index] >= 0; }
    LegacyHull& HalfOf(const Point& point) const { return IsAbove(point) ? *a : *b; }
};

// The positions are welded before the first triangle is added, because AddTriangle finds its
// points through the vertex map. One or two indices left over at the end of the triangle list are
// ignored.
LegacyHull::LegacyHull(const Mesh& mesh)
    : _vertices(mesh.vertices),
      _normals(mesh.normals),
      _tangents(mesh.tangents),
      _uvs(mesh.uv),
      _hasNormals(!mesh.normals.empty()),
      _hasTangents(!mesh.tangents.empty()),
      _hasUvs(!mesh.uv.empty()) {
    _vertexToPointMap.reserve(_vertices.size());
    for (Vector3 position : _vertices) _vertexToPointMap.push_back(AddUniquePoint(position));
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        AddTriangle(mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]);
    }
}

// The channel flags come from the source because the new lists are still empty and could not tell
// which channels the half must carry.
LegacyHull::LegacyHull(const LegacyHull* reference)
    : _hasNormals(reference->_hasNormals), _hasTangents(reference->_hasTangents), _hasUvs(reference->_hasUvs) {
    _vertices.reserve(reference->_vertices.size());
    _vertexToPointMap.reserve(reference->_vertices.size());
    _triangles.reserve(reference->_triangles.size());
}

// Counts points after welding, so a mesh whose triangles all collapse onto two positions is empty
// although it still has triangles.
bool LegacyHull::IsEmpty() const {
    const std::scoped_lock lock(_key);
    return _points.size() < 3 || _edges.size() < 3 || _triangles.empty();
}

int LegacyHull::PointCount() const {
    const std::scoped_lock lock(_key);
    return static_cast<int>(_points.size());
}

int LegacyHull::EdgeCount() const {
    const std::scoped_lock lock(_key);
    return static_cast<int>(_edges.size());
}

// Copies the lists, so the mesh stays whole when a later split clears the hull.
MeshPtr LegacyHull::GetMesh() const {
    const std::scoped_lock lock(_key);
    if (_triangles.empty()) return nullptr;
    Mesh mesh;
    mesh.vertices = _vertices;
    mesh.normals = _normals;
    mesh.tangents = _tangents;
    mesh.uv = _uvs;
    mesh.triangles.reserve(3 * _triangles.size());
    for (const Triangle& triangle : _triangles) {
        mesh.triangles.insert(mesh.triangles.end(), {triangle.vertex0, triangle.vertex1, triangle.vertex2});
    }
    return Share(std::move(mesh));
}

void LegacyHull::Clear() {
    const std::scoped_lock lock(_key);
    ClearLocked();
}

// Expects the caller to hold the lock, or to be the only one who knows the hull, as with the
// halves in ValidateOutput. The mutex is not recursive, so Split must call this and not Clear on
// its own hull.
void LegacyHull::ClearLocked() {
    _triangles.clear();
    _edgesByPoints.clear();
    _edges.clear();
    _pointCells.clear();
    _vertexToPointMap.clear();
    _points.clear();
    _vertices.clear();
    _normals.clear();
    _tangents.clear();
    _uvs.clear();
}

// Searches the position's own cell and the 26 around it for a point that compares equal, and makes
// a new one when there is none. A new point is filed under its own cell only.
Point* LegacyHull::AddUniquePoint(Vector3 position) {
    const std::int64_t x = CellOf(position.x), y = CellOf(position.y), z = CellOf(position.z);
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            for (std::int64_t dz = -1; dz <= 1; ++dz) {
                const auto cell = _pointCells.find(CellKey(x + dx, y + dy, z + dz));
                if (cell == _pointCells.end()) continue;
                for (Point* point : cell->second) {
                    if (point->position == position) return point;
                }
            }
        }
    }
    // Points are allocated one by one, so the raw pointers in the cells, edges and triangles stay
    // valid while the list grows.
    _points.push_back(std::make_unique<Point>(position));
    _pointCells[CellKey(x, y, z)].push_back(_points.back().get());
    return _points.back().get();
}

// The two points are ordered for the key, so a request for 0 to 1 and one for 1 to 0 find the same
// edge. The edge keeps the direction of the first request, which is why Crossing has to check
// which way it runs.
Edge* LegacyHull::AddUniqueEdge(Point* point0, Point* point1) {
    // Inserts a null entry when the pair is new; the reference then lets the new edge be stored
    // without a second look-up.
    Edge*& edge = _edgesByPoints[std::minmax<const Point*>(point0, point1)];
    if (!edge) {
        _edges.push_back(std::make_unique<Edge>(point0, point1));
        edge = _edges.back().get();
    }
    return edge;
}

// The three vertices must already be in the vertex map, so vertices are added before the triangles
// that use them.
void LegacyHull::AddTriangle(int vertex0, int vertex1, int vertex2) {
    Point* point0 = _vertexToPointMap[vertex0];
    Point* point1 = _vertexToPointMap[vertex1];
    Point* point2 = _vertexToPointMap[vertex2];
    _triangles.push_back({vertex0, vertex1, vertex2, point0, point1, point2, AddUniqueEdge(point0, point1),
                          AddUniqueEdge(point1, point2), AddUniqueEdge(point2, point0)});
}

// Appends to the vertex map and to each channel that the hull has, so that these lists stay
// equally long and one index serves them all.
int LegacyHull::AddVertex(const VertexData& vertex) {
    const int index = static_cast<int>(_vertices.size());
    _vertices.push_back(vertex.position);
    if (_hasNormals) _normals.push_back(vertex.normal);
    if (_hasTangents) _tangents.push_back(vertex.tangent);
    if (_hasUvs) _uvs.push_back(vertex.uv);
    _vertexToPointMap.push_back(AddUniquePoint(vertex.position));
    return index;
}

// A missing channel reads as a default value, so Crossing can blend all channels without checks;
// AddVertex drops the unused ones again.
LegacyHull::VertexData LegacyHull::VertexAt(int vertex) const {
    return {_vertices[vertex], _hasNormals ? _normals[vertex] : Vector3(), _hasTangents ? _tangents[vertex] : Vector4(),
            _hasUvs ? _uvs[vertex] : Vector2()};
}

SplitResult LegacyHull::Split(Vector3 localPointOnPlane, Vector3 localPlaneNormal, bool fillCut,
                              const UvMapper* uvMapper, const ColorMapper*) {
    const std::scoped_lock lock(_key);
    Cut cut;
    cut.point = localPointOnPlane;
    cut.normal = localPlaneNormal == Vector3::Zero() ? Vector3::Up() : localPlaneNormal;
    cut.a.reset(new LegacyHull(this));
    cut.b.reset(new LegacyHull(this));
    SetIndices();
    AssignPoints(cut);
    AssignVertices(cut);
    AssignEdges(cut);
    AssignTriangles(cut);
    if (fillCut) {
        SortCutEdges(cut);
        FillCutEdges(cut, uvMapper);
    }
    // Thickness is judged after filling, with the caps' vertices included. The source is cleared
    // last because the steps above read it; the halves have points and edges of their own and keep
    // them.
    ValidateOutput(*cut.a, *cut.b, cut.normal);
    ClearLocked();
    return {std::move(cut.a), std::move(cut.b), Vector3::Zero()};
}

void LegacyHull::SetIndices() {
    for (size_t i = 0; i < _points.size(); ++i) _points[i]->index = static_cast<int>(i);
    for (size_t i = 0; i < _edges.size(); ++i) _edges[i]->index = static_cast<int>(i);
}

// The normal need not have unit length: the heights are then scaled alike, which changes neither
// their signs nor the ratios that AssignEdges takes.
void LegacyHull::AssignPoints(Cut& cut) const {
    cut.heights.resize(_points.size());
    for (const auto& point : _points) cut.heights[point->index] = Dot(point->position - cut.point, cut.normal);
}

// The side is asked of the welded point, so vertices at one point go to the same half. Numbering
// restarts in each half: vertices on sides A, B, A become 0, 0 and 1.
void LegacyHull::AssignVertices(Cut& cut) const {
    cut.oldToNewVertexMap.resize(_vertices.size());
    for (size_t i = 0; i < _vertices.size(); ++i) {
        const int vertex = static_cast<int>(i);
        cut.oldToNewVertexMap[i] = cut.HalfOf(*_vertexToPointMap[i]).AddVertex(VertexAt(vertex));
    }
}

// Works out each crossing once per edge, so that both triangles on the edge read the same position
// and no crack opens between them.
void LegacyHull::AssignEdges(Cut& cut) const {
    cut.hits.assign(_edges.size(), std::nullopt);
    cut.hitPositions.assign(_edges.size(), Vector3());
    for (const auto& edge : _edges) {
        // An edge lying in the plane has both ends above by the rule for zero heights, so it is
        // not cut.
        if (cut.IsAbove(*edge->point0) == cut.IsAbove(*edge->point1)) continue;
        // Measured from the end above the plane, whose height is not negative, so the drop is positive.
        const bool fromPoint0 = cut.IsAbove(*edge->point0);
        const Point& above = fromPoint0 ? *edge->point0 : *edge->point1;
        const Point& below = fromPoint0 ? *edge->point1 : *edge->point0;
        const float drop = cut.heights[above.index] - cut.heights[below.index];
        // With heights 3 and -1 the drop is 4 and the share 0.75, three quarters of the way down.
        // A height of 0 gives share 0, which puts the crossing on the upper end itself.
        const float share = drop > 0 ? Clamp01(cut.heights[above.index] / drop) : 0;
        const Vector3 position = LerpUnclamped(above.position, below.position, share);

        cut.hitPoints.push_back(std::make_unique<Point>(position));
        Point* crossing = cut.hitPoints.back().get();
        cut.hitEdges.push_back(std::make_unique<Edge>(edge->point0, crossing));
        Edge* splitA = cut.hitEdges.back().get();
        cut.hitEdges.push_back(std::make_unique<Edge>(crossing, edge->point1));
        // The share counts from the upper end but the scalar from point0. With a share of 0.75,
        // the scalar is 0.75 when point0 is above and 0.25 when it is below.
        cut.hits[edge->index] = EdgeHit{fromPoint0 ? share : 1 - share, splitA, cut.hitEdges.back().get()};
        cut.hitPositions[edge->index] = position;
    }
}

// Three corners on two sides are either all together or one is alone. The lone corner is passed
// first and the others follow in their cyclic order, which keeps the winding.
void LegacyHull::AssignTriangles(Cut& cut) const {
    for (const Triangle& triangle : _triangles) {
        const bool above0 = cut.IsAbove(*triangle.point0), above1 = cut.IsAbove(*triangle.point1),
                   above2 = cut.IsAbove(*triangle.point2);
        if (above0 == above1 && above1 == above2) {
            cut.HalfOf(*triangle.point0)
                .AddTriangle(cut.oldToNewVertexMap[triangle.vertex0], cut.oldToNewVertexMap[triangle.vertex1],
                             cut.oldToNewVertexMap[triangle.vertex2]);
        } else if (above1 == above2) {
            // The edges must match the corners: edge0 joins corners 0 and 1, and edge2 joins
            // corners 2 and 0. The cases below rotate the edges along with the corners.
            SplitTriangle(cut, triangle.vertex0, triangle.vertex1, triangle.vertex2, *triangle.edge0, *triangle.edge2);
        } else if (above0 == above2) {
            SplitTriangle(cut, triangle.vertex1, triangle.vertex2, triangle.vertex0, *triangle.edge1, *triangle.edge0);
        } else {
            SplitTriangle(cut, triangle.vertex2, triangle.vertex0, triangle.vertex1, *triangle.edge2, *triangle.edge1);
        }
    }
}

LegacyHull::VertexData LegacyHull::Crossing(const Cut& cut, const Edge& edge, int from, int to) const {
    const EdgeHit& hit = *cut.hits[edge.index];
    // The neighbouring triangle may have created the edge the other way round, so the scalar is
    // turned to count from `from`.
    const float share = edge.point0 == _vertexToPointMap[from] ? hit.scalar : 1 - hit.scalar;
    const VertexData start = VertexAt(from), end = VertexAt(to);
    // Blending shortens unit vectors, hence the normalizing. The tangent's w is taken whole from
    // `to`, since a blend of 1 and -1 would be neither.
    return {cut.hitPositions[edge.index], LerpUnclamped(start.normal, end.normal, share).Normalized(),
            Vector4(LerpUnclamped(start.tangent.XYZ(), end.tangent.XYZ(), share).Normalized(), end.tangent.w),
            LerpUnclamped(start.uv, end.uv, share)};
}

void LegacyHull::SplitTriangle(Cut& cut, int top, int cw, int ccw, const Edge& topToCw, const Edge& topToCcw) const {
    const bool isTopAbove = cut.IsAbove(*_vertexToPointMap[top]);
    LegacyHull& topHalf = isTopAbove ? *cut.a : *cut.b;
    LegacyHull& bottomHalf = isTopAbove ? *cut.b : *cut.a;
    const VertexData cwCrossing = Crossing(cut, topToCw, top, cw), ccwCrossing = Crossing(cut, topToCcw, top, ccw);

    // Both halves get their own copies of the two crossings, as indices do not carry over between
    // halves. Neighbouring triangles add further copies at the same positions, which AddVertex
    // welds into one point.
    const int topCw = topHalf.AddVertex(cwCrossing), topCcw = topHalf.AddVertex(ccwCrossing);
    const int bottomCw = bottomHalf.AddVertex(cwCrossing), bottomCcw = bottomHalf.AddVertex(ccwCrossing);
    topHalf.AddTriangle(cut.oldToNewVertexMap[top], topCw, topCcw);
    // The far side is a four-cornered piece, cut into two triangles along the diagonal from `cw`
    // to the ccw crossing.
    bottomHalf.AddTriangle(cut.oldToNewVertexMap[cw], cut.oldToNewVertexMap[ccw], bottomCcw);
    bottomHalf.AddTriangle(cut.oldToNewVertexMap[cw], bottomCcw, bottomCw);

    // When the lone corner is above at height 0, both crossings fall on it; an edge without length
    // would be of no use to the outline.
    if (cwCrossing.position == ccwCrossing.position) return;
    const CutEdge alongNormal = isTopAbove ? CutEdge{cwCrossing.position, ccwCrossing.position}
                                           : CutEdge{ccwCrossing.position, cwCrossing.position};
    // The caps face opposite ways, so the same edge runs backwards for half A.
    cut.cutEdgesB.push_back(alongNormal);
    cut.cutEdgesA.push_back({alongNormal.end, alongNormal.start});
}

void LegacyHull::SortCutEdges(Cut& cut) {
    CutOutline::Chain(cut.cutEdgesA, cut.outlineA);
    CutOutline::Chain(cut.cutEdgesB, cut.outlineB);
}

void LegacyHull::FillCutEdges(Cut& cut, const UvMapper* uvMapper) const {
    // A hull with tangents or uvs gets no cap without a mapper, and its halves stay open. A hull
    // without these channels needs no mapper.
    if ((_hasTangents || _hasUvs) && !uvMapper) return;
    const Vector3 outward = cut.normal.Normalized();
    const auto fill = [&](LegacyHull& half, const CutOutline& outline, Vector3 capNormal, bool isA) {
        if (outline.points.empty()) return;
        CapMapping mapping;
        if (uvMapper && (_hasTangents || _hasUvs)) mapping = uvMapper->Map(outline.points, cut.normal);
        // Taken before the cap's vertices are added: the triangulation numbers the outline's
        // points from 0, and the offset moves those numbers to where the points land in the half.
        const int offset = static_cast<int>(half._vertices.size());
        for (size_t i = 0; i < outline.points.size(); ++i) {
            VertexData vertex{outline.points[i], capNormal, {}, {}};
            // Where the mapping has no entry for a point, the vertex keeps its default tangent or
            // uv.
            if (i < mapping.tangentsA.size()) vertex.tangent = isA ? mapping.tangentsA[i] : mapping.tangentsB[i];
            if (i < mapping.uvsA.size()) vertex.uv = isA ? mapping.uvsA[i] : mapping.uvsB[i];
            half.AddVertex(vertex);
        }
        const std::vector<int> cap = Triangulator::FillCap(outline, capNormal);
        for (size_t i = 0; i + 2 < cap.size(); i += 3) {
            half.AddTriangle(cap[i] + offset, cap[i + 1] + offset, cap[i + 2] + offset);
        }
    };
    // Half A lies on the side the normal points to, so its cap faces against the normal. For a
    // level cut with the normal up, the upper half's cap faces down.
    fill(*cut.a, cut.outlineA, -outward, true);
    fill(*cut.b, cut.outlineB, outward, false);
}

// The total is tested first, so two halves without extent are both emptied before anything is
// divided by zero. Lengths 0.4 and 9.6 give A a ratio of 0.04, below 0.05, so only A is emptied.
void LegacyHull::ValidateOutput(LegacyHull& a, LegacyHull& b, Vector3 planeNormal) {
    const float lengthA = a.LengthAlongAxis(planeNormal), lengthB = b.LengthAlongAxis(planeNormal);
    const float total = lengthA + lengthB;
    if (total < smallestValidLength) {
        a.ClearLocked();
        b.ClearLocked();
    } else if (lengthA / total < smallestValidRatio) {
        a.ClearLocked();
    } else if (lengthB / total < smallestValidRatio) {
        b.ClearLocked();
    }
}

// The extent is the largest projection on the axis less the smallest: projections 2, 5 and 3 give
// 3.
float LegacyHull::LengthAlongAxis(Vector3 axis) const {
    if (_vertices.empty()) return 0;
    float low = Dot(_vertices.front(), axis), high = low;
    for (Vector3 vertex : _vertices) {
        low = std::min(low, Dot(vertex, axis));
        high = std::max(high, Dot(vertex, axis));
    }
    return high - low;
}

}  // namespace julienne::Cleavix
