/*
 * Splits a mesh's channel lists by a plane into two sets of output lists, without welding
 * vertices. Heights and the old-to-new index map come first, since cutting the triangles reads
 * both. Cutting adds the crossing vertices to both halves and gathers the cut edges, which the
 * filling step chains into an outline and closes with one triangulation used for both caps. The
 * validity check comes last and only reports which halves are thick enough; emptying a rejected
 * one is left to the caller.
 */
#include "cutting/hull/MeshSplitter.h"

#include <algorithm>

#include "cutting/hull/ColorMapper.h"
#include "cutting/hull/UvMapper.h"
#include "engine/core/Log.h"

namespace julienne::Cleavix {
namespace {

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

void AddTriangle(std::vector<int>& indices, int first, int second, int third) {
    indices.push_back(first);
    indices.push_back(second);
    indices.push_back(third);
}

// The cast drops the fraction: halfway between 10 and 13 is 11.5, which becomes 11.
Color32 BlendTruncated(Color32 from, Color32 to, float share) {
    const auto channel = [share](float a, float b) { return static_cast<std::uint8_t>(Lerp(a, b, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

// A zero normal would give every vertex height 0 and so put the whole mesh in half A; up takes its
// place.
MeshSplitter::MeshSplitter(HullView source, Vector3 pointOnPlane, Vector3 planeNormal, HullLists a, HullLists b)
    : _source(source),
      _point(pointOnPlane),
      _normal(planeNormal == Vector3::Zero() ? Vector3::Up() : planeNormal),
      _a(a),
      _b(b) {}

// Must run before the other steps, which read the heights and the map.
void MeshSplitter::AssignVertices() {
    const int count = static_cast<int>(_source.vertices.size());
    _heights.resize(count);
    _oldToNewVertexMap.resize(count);
    int countA = 0, countB = 0;
    for (int i = 0; i < count; ++i) {
        _heights[i] = Dot(_source.vertices[i] - _point, _normal);
        // Each half counts its own vertices, so sides A, B, A, B map to 0, 0, 1, 1. The dealing
        // below goes through the vertices in the same order, which makes the numbers come true.
        _oldToNewVertexMap[i] = IsAbove(i) ? countA++ : countB++;
    }

    // A channel that the source lacks stays empty in both halves; one that is present needs an
    // entry for each vertex.
    const auto deal = [&](auto values, auto& toA, auto& toB) {
        if (values.empty()) return;
        toA.reserve(count);
        toB.reserve(count);
        for (int i = 0; i < count; ++i) (IsAbove(i) ? toA : toB).push_back(values[i]);
    };
    deal(_source.vertices, _a.vertices, _b.vertices);
    deal(_source.normals, _a.normals, _b.normals);
    deal(_source.colors, _a.colors, _b.colors);
    deal(_source.tangents, _a.tangents, _b.tangents);
    deal(_source.uvs, _a.uvs, _b.uvs);
}

// A triangle with corners on both sides has exactly one alone on its side. It is passed as `top`
// with the others in cyclic order, so the pieces keep the winding.
void MeshSplitter::AssignTriangles() {
    const std::span<const int> indices = _source.indices;
    _a.indices.reserve(indices.size());
    _b.indices.reserve(indices.size());
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const int i0 = indices[first], i1 = indices[first + 1], i2 = indices[first + 2];
        const bool above0 = IsAbove(i0), above1 = IsAbove(i1), above2 = IsAbove(i2);
        if (above0 == above1 && above1 == above2) {
            AddTriangle(HalfOf(i0).indices, _oldToNewVertexMap[i0], _oldToNewVertexMap[i1], _oldToNewVertexMap[i2]);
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
    HullLists& topHalf = HalfOf(top);
    HullLists& bottomHalf = HalfOf(cw);
    // Read before the crossings are added. Each AddCrossing appends one vertex to both halves, so
    // in a half with 10 vertices the cw crossing becomes 10 and the ccw crossing 11.
    const int topCw = topHalf.VertexCount(), bottomCw = bottomHalf.VertexCount();
    const Vector3 cwIntersection = AddCrossing(top, cw);
    const Vector3 ccwIntersection = AddCrossing(top, ccw);

    AddTriangle(topHalf.indices, _oldToNewVertexMap[top], topCw, topCw + 1);
    AddTriangle(bottomHalf.indices, _oldToNewVertexMap[cw], _oldToNewVertexMap[ccw], bottomCw + 1);
    AddTriangle(bottomHalf.indices, _oldToNewVertexMap[cw], bottomCw + 1, bottomCw);

    // The crossings coincide when, for example, `top` is above at height 0; an edge without length
    // is left out of the outline.
    if (cwIntersection == ccwIntersection) return;
    // The direction suits half B's cap, which faces along the normal; FillCutEdges turns the
    // triangles round for A.
    _cutEdges.push_back(IsAbove(top) ? CutEdge{cwIntersection, ccwIntersection}
                                     : CutEdge{ccwIntersection, cwIntersection});
}

Vector3 MeshSplitter::AddCrossing(int top, int other) {
    // Always measured from the end above the plane, so that the two triangles of an edge get the very same point and
    // repeated cuts open no cracks. The heights differ in sign, so the drop is positive unless they are not finite.
    const int from = IsAbove(top) ? top : other, to = IsAbove(top) ? other : top;
    const float drop = _heights[from] - _heights[to];
    // Heights 3 and -1 give a drop of 4 and a share of 0.75. If the drop is not a positive number,
    // the crossing stays at the upper end.
    const float share = drop > 0 ? Clamp01(_heights[from] / drop) : 0;
    const auto add = [&](auto values, auto& toA, auto& toB, auto blend) {
        if (values.empty()) return;
        toA.push_back(blend(values[from], values[to]));
        toB.push_back(toA.back());
    };
    const auto lerp = [share](auto a, auto b) { return LerpUnclamped(a, b, share); };
    add(_source.vertices, _a.vertices, _b.vertices, lerp);
    add(_source.normals, _a.normals, _b.normals, [&](Vector3 a, Vector3 b) { return lerp(a, b).Normalized(); });
    add(_source.colors, _a.colors, _b.colors, [&](Color32 a, Color32 b) { return BlendTruncated(a, b, share); });
    // The direction is blended from the upper end, but w comes whole from `other`, the corner
    // across the plane from `top`, because a sign cannot be blended.
    add(_source.tangents, _a.tangents, _b.tangents,
        [&](Vector4 a, Vector4 b) { return Vector4(lerp(a.XYZ(), b.XYZ()).Normalized(), _source.tangents[other].w); });
    add(_source.uvs, _a.uvs, _b.uvs, lerp);
    return _a.vertices.back();
}

// To be checked before FillCutEdges, which uses the mappers of the channels present without
// testing them for null.
bool MeshSplitter::HasMappers(const UvMapper* uvMapper, const ColorMapper* colorMapper) const {
    if (!_source.colors.empty() && !colorMapper) {
        Log::Warning("Fill cut failed: A ColorMapper was not provided even though the mesh has a color channel");
        return false;
    }
    if ((!_source.tangents.empty() || !_source.uvs.empty()) && !uvMapper) {
        Log::Warning("Fill cut failed: A UvMapper was not provided even though the mesh has a tangent/uv channel");
        return false;
    }
    return true;
}

Vector3 MeshSplitter::FillCutEdges(const UvMapper* uvMapper, const ColorMapper* colorMapper,
                                   const Triangulate& triangulate, CutOutline& outline) {
    CutOutline::Chain(_cutEdges, outline);
    if (outline.points.empty()) return {};

    // The cap's points are numbered from 0, so the counts before they are added are the offsets to
    // their places in each half.
    const int offsetA = _a.VertexCount(), offsetB = _b.VertexCount();
    AddCapChannels(outline.points, uvMapper, colorMapper);
    const std::vector<int> cap = triangulate(outline, _normal);
    for (size_t i = 0; i + 2 < cap.size(); i += 3) {
        // Swapping the last two corners makes A's cap face against the normal: 0, 1, 2 becomes 0,
        // 2, 1.
        AddTriangle(_a.indices, cap[i] + offsetA, cap[i + 2] + offsetA, cap[i + 1] + offsetA);
        AddTriangle(_b.indices, cap[i] + offsetB, cap[i + 1] + offsetB, cap[i + 2] + offsetB);
    }
    return outline.Center();
}

void MeshSplitter::AddCapChannels(const std::vector<Vector3>& points, const UvMapper* uvMapper,
                                  const ColorMapper* colorMapper) {
    // Asks the source whether the channel is present, since a half that received no vertices has
    // empty lists for every channel.
    const auto add = [&](auto present, auto& toA, auto& toB, const auto& forA, const auto& forB) {
        if (present.empty()) return;
        Append(toA, forA);
        Append(toB, forB);
    };
    add(_source.vertices, _a.vertices, _b.vertices, points, points);
    // Unit length whatever the plane's normal, so that the cap is lit like the skin.
    const Vector3 outwardB = _normal.Normalized();
    add(_source.normals, _a.normals, _b.normals, std::vector(points.size(), -outwardB),
        std::vector(points.size(), outwardB));
    if (!_source.colors.empty()) {
        const CapColors colors = colorMapper->Map(points, _normal);
        add(_source.colors, _a.colors, _b.colors, colors.colorsA, colors.colorsB);
    }
    if (!_source.tangents.empty() || !_source.uvs.empty()) {
        const CapMapping mapping = uvMapper->Map(points, _normal);
        add(_source.tangents, _a.tangents, _b.tangents, mapping.tangentsA, mapping.tangentsB);
        add(_source.uvs, _a.uvs, _b.uvs, mapping.uvsA, mapping.uvsB);
    }
}

// Testing the total first avoids dividing by zero when neither half has any extent. With a
// smallest ratio of 0.05, lengths 0.4 and 9.6 reject A and keep B.
MeshSplitter::Validity MeshSplitter::ValidateOutput(float smallestValidLength, float smallestValidRatio) const {
    const float lengthA = LengthAlongAxis(_a.vertices), lengthB = LengthAlongAxis(_b.vertices);
    const float total = lengthA + lengthB;
    if (total < smallestValidLength) return {false, false};
    if (lengthA / total < smallestValidRatio) return {false, true};
    return {true, !(lengthB / total < smallestValidRatio)};
}

float MeshSplitter::LengthAlongAxis(const std::vector<Vector3>& vertices) const {
    // An empty half has no first vertex to start the range from, so it counts as having no extent.
    if (vertices.empty()) return 0;
    float low = Dot(vertices.front(), _normal), high = low;
    for (Vector3 vertex : vertices) {
        low = std::min(low, Dot(vertex, _normal));
        high = std::max(high, Dot(vertex, _normal));
    }
    return high - low;
}

}  // namespace julienne::Cleavix
