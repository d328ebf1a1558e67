#include "cutting/hull/MeshSplitter.h"

#include <algorithm>

#include "cutting/hull/ColorMapper.h"
#include "cutting/hull/FastHull.h"
#include "cutting/hull/Triangulator.h"
#include "cutting/hull/UvMapper.h"
#include "engine/core/Log.h"

namespace julienne::Cleavix {
namespace {

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

void AddTriangle(Mesh& mesh, int first, int second, int third) {
    mesh.triangles.push_back(first);
    mesh.triangles.push_back(second);
    mesh.triangles.push_back(third);
}

Color32 BlendTruncated(Color32 from, Color32 to, float share) {
    const auto channel = [share](float a, float b) { return static_cast<std::uint8_t>(Lerp(a, b, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

MeshSplitter::MeshSplitter(const Mesh& source, Vector3 pointOnPlane, Vector3 planeNormal, Mesh& a, Mesh& b)
    : _source(source),
      _point(pointOnPlane),
      _normal(planeNormal == Vector3::Zero() ? Vector3::Up() : planeNormal),
      _a(a),
      _b(b) {}

void MeshSplitter::AssignVertices() {
    const int count = _source.VertexCount();
    _heights.resize(count);
    _oldToNewVertexMap.resize(count);
    int countA = 0, countB = 0;
    for (int i = 0; i < count; ++i) {
        _heights[i] = Dot(_source.vertices[i] - _point, _normal);
        _oldToNewVertexMap[i] = IsAbove(i) ? countA++ : countB++;
    }

    const auto deal = [&](auto channel) {
        const auto& values = _source.*channel;
        if (values.empty()) return;
        (_a.*channel).reserve(count);
        (_b.*channel).reserve(count);
        for (int i = 0; i < count; ++i) (HalfOf(i).*channel).push_back(values[i]);
    };
    deal(&Mesh::vertices);
    deal(&Mesh::normals);
    deal(&Mesh::colors);
    deal(&Mesh::tangents);
    deal(&Mesh::uv);
}

void MeshSplitter::AssignTriangles() {
    const std::vector<int>& indices = _source.triangles;
    _a.triangles.reserve(indices.size());
    _b.triangles.reserve(indices.size());
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const int i0 = indices[first], i1 = indices[first + 1], i2 = indices[first + 2];
        const bool above0 = IsAbove(i0), above1 = IsAbove(i1), above2 = IsAbove(i2);
        if (above0 == above1 && above1 == above2) {
            AddTriangle(HalfOf(i0), _oldToNewVertexMap[i0], _oldToNewVertexMap[i1], _oldToNewVertexMap[i2]);
        } else if (above1 == above2) {
            SplitTriangle(i0, i1, i2);
        } else if (above0 == above2) {
            SplitTriangle(i1, i2, i0);
        } else {
            SplitTriangle(i2, i0, i1);
        }
    }
}

void MeshSplitter::SplitTriangle(int top, int cw, int ccw) {
    Mesh& topHalf = HalfOf(top);
    Mesh& bottomHalf = HalfOf(cw);
    const int topCw = topHalf.VertexCount(), bottomCw = bottomHalf.VertexCount();
    const Vector3 cwIntersection = AddCrossing(top, cw);
    const Vector3 ccwIntersection = AddCrossing(top, ccw);

    AddTriangle(topHalf, _oldToNewVertexMap[top], topCw, topCw + 1);
    AddTriangle(bottomHalf, _oldToNewVertexMap[cw], _oldToNewVertexMap[ccw], bottomCw + 1);
    AddTriangle(bottomHalf, _oldToNewVertexMap[cw], bottomCw + 1, bottomCw);

    if (cwIntersection == ccwIntersection) return;
    _cutEdges.push_back(IsAbove(top) ? CutEdge{cwIntersection, ccwIntersection}
                                     : CutEdge{ccwIntersection, cwIntersection});
}

Vector3 MeshSplitter::AddCrossing(int top, int bottom) {
    // Always measured from the end above the plane, so that the two triangles of an edge get the very same point and
    // repeated cuts open no cracks. The two heights differ in sign, so the divisor is never zero.
    const int from = IsAbove(top) ? top : bottom, to = IsAbove(top) ? bottom : top;
    const float share = Clamp01(_heights[from] / (_heights[from] - _heights[to]));
    const auto add = [&](auto channel, auto blend) {
        const auto& values = _source.*channel;
        if (values.empty()) return;
        (_a.*channel).push_back(blend(values[from], values[to]));
        (_b.*channel).push_back((_a.*channel).back());
    };
    const auto lerp = [share](auto a, auto b) { return LerpUnclamped(a, b, share); };
    add(&Mesh::vertices, lerp);
    add(&Mesh::normals, [&](Vector3 a, Vector3 b) { return lerp(a, b).Normalized(); });
    add(&Mesh::colors, [&](Color32 a, Color32 b) { return BlendTruncated(a, b, share); });
    add(&Mesh::tangents,
        [&](Vector4 a, Vector4 b) { return Vector4(lerp(a.XYZ(), b.XYZ()).Normalized(), _source.tangents[bottom].w); });
    add(&Mesh::uv, lerp);
    return _a.vertices.back();
}

Vector3 MeshSplitter::FillCutEdges(const UvMapper* uvMapper, const ColorMapper* colorMapper) {
    if (!HasMappers(uvMapper, colorMapper)) return {};
    CutOutline outline = CutOutline::Chain(std::move(_cutEdges));
    if (outline.points.empty()) return {};

    const int offsetA = _a.VertexCount(), offsetB = _b.VertexCount();
    AddCapChannels(outline.points, uvMapper, colorMapper);
    const std::vector<int> cap = Triangulator(outline.points, std::move(outline.edges), _normal).Fill().newTriangles;
    for (size_t i = 0; i < cap.size(); i += 3) {
        AddTriangle(_a, cap[i] + offsetA, cap[i + 2] + offsetA, cap[i + 1] + offsetA);
        AddTriangle(_b, cap[i] + offsetB, cap[i + 1] + offsetB, cap[i + 2] + offsetB);
    }
    return outline.Center();
}

bool MeshSplitter::HasMappers(const UvMapper* uvMapper, const ColorMapper* colorMapper) const {
    if (!_source.colors.empty() && !colorMapper) {
        Log::Warning("Fill cut failed: A ColorMapper was not provided even though the mesh has a color channel");
        return false;
    }
    if ((!_source.tangents.empty() || !_source.uv.empty()) && !uvMapper) {
        Log::Warning("Fill cut failed: A UvMapper was not provided even though the mesh has a tangent/uv channel");
        return false;
    }
    return true;
}

void MeshSplitter::AddCapChannels(const std::vector<Vector3>& points, const UvMapper* uvMapper,
                                  const ColorMapper* colorMapper) {
    const auto add = [&](auto channel, const auto& forA, const auto& forB) {
        if ((_source.*channel).empty()) return;
        Append(_a.*channel, forA);
        Append(_b.*channel, forB);
    };
    add(&Mesh::vertices, points, points);
    add(&Mesh::normals, std::vector(points.size(), -_normal), std::vector(points.size(), _normal));
    if (!_source.colors.empty()) {
        const CapColors colors = colorMapper->Map(points, _normal);
        add(&Mesh::colors, colors.colorsA, colors.colorsB);
    }
    if (!_source.tangents.empty() || !_source.uv.empty()) {
        const CapMapping mapping = uvMapper->Map(points, _normal);
        add(&Mesh::tangents, mapping.tangentsA, mapping.tangentsB);
        add(&Mesh::uv, mapping.uvsA, mapping.uvsB);
    }
}

MeshSplitter::Validity MeshSplitter::ValidateOutput(const ValidityLimits& limits) const {
    const float lengthA = LengthAlongAxis(_a), lengthB = LengthAlongAxis(_b), total = lengthA + lengthB;
    if (total < limits.smallestValidLength) return {false, false};
    if (lengthA / total < limits.smallestValidRatio) return {false, true};
    return {true, !(lengthB / total < limits.smallestValidRatio)};
}

float MeshSplitter::LengthAlongAxis(const Mesh& half) const {
    if (half.vertices.empty()) return 0;
    float low = Dot(half.vertices.front(), _normal), high = low;
    for (Vector3 vertex : half.vertices) {
        low = std::min(low, Dot(vertex, _normal));
        high = std::max(high, Dot(vertex, _normal));
    }
    return high - low;
}

}  // namespace julienne::Cleavix
