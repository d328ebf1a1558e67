#pragma once

#include <functional>
#include <span>
#include <vector>

#include "cutting/hull/CutOutline.h"
#include "engine/render/Mesh.h"

namespace julienne::Cleavix {

class ColorMapper;
class UvMapper;

/// The lists of a hull that is being split. A channel without entries is absent and is not carried into the halves.
struct HullView {
    std::span<const Vector3> vertices;
    std::span<const Vector3> normals;
    std::span<const Color32> colors;
    std::span<const Vector4> tangents;
    std::span<const Vector2> uvs;
    std::span<const int> indices;

    static HullView Of(const Mesh& mesh) {
        return {mesh.vertices, mesh.normals, mesh.colors, mesh.tangents, mesh.uv, mesh.triangles};
    }
};

/// The lists of a half that a split fills; they start empty.
struct HullLists {
    std::vector<Vector3>& vertices;
    std::vector<Vector3>& normals;
    std::vector<Color32>& colors;
    std::vector<Vector4>& tangents;
    std::vector<Vector2>& uvs;
    std::vector<int>& indices;

    static HullLists Of(Mesh& mesh) {
        return {mesh.vertices, mesh.normals, mesh.colors, mesh.tangents, mesh.uv, mesh.triangles};
    }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
};

/// The steps of one split, for the hulls that keep their data as plain lists. Call them in the order declared.
class MeshSplitter {
public:
    struct Validity {
        bool a;
        bool b;
    };
    /// Fills the outline about the normal and returns three point indices per triangle, facing along the normal.
    using Triangulate = std::function<std::vector<int>(const CutOutline& outline, Vector3 planeNormal)>;

    /// `a` gets exactly the source's channels and what lies on or above the plane, `b` the rest. A zero normal means
    /// up; otherwise its length scales the heights that the validation measures.
    MeshSplitter(HullView source, Vector3 pointOnPlane, Vector3 planeNormal, HullLists a, HullLists b);

    void AssignVertices();
    void AssignTriangles();
    /// Whether a cap can be made with these mappers: one for each channel present. Warns when not.
    bool HasMappers(const UvMapper* uvMapper, const ColorMapper* colorMapper) const;
    /// Closes the cut on both halves with the mappers that `HasMappers` accepted, chaining into `outline` (which the
    /// caller provides empty), and returns the cap's centre: zero when the cut left no closed loop.
    Vector3 FillCutEdges(const UvMapper* uvMapper, const ColorMapper* colorMapper, const Triangulate& triangulate,
                         CutOutline& outline);
    Validity ValidateOutput(float smallestValidLength, float smallestValidRatio) const;

    /// The cut edges found so far, each running counter-clockwise about the normal on a mesh that faces outwards.
    const std::vector<CutEdge>& CutEdges() const { return _cutEdges; }

private:
    bool IsAbove(int vertex) const { return _heights[vertex] >= 0; }
    HullLists& HalfOf(int vertex) { return IsAbove(vertex) ? _a : _b; }
    /// `top` is alone on its side of the plane.
    void SplitTriangle(int top, int cw, int ccw);
    /// Adds the point where the edge from `top` to `other` crosses the plane to both halves, and returns it.
    Vector3 AddCrossing(int top, int other);
    void AddCapChannels(const std::vector<Vector3>& points, const UvMapper* uvMapper, const ColorMapper* colorMapper);
    float LengthAlongAxis(const std::vector<Vector3>& vertices) const;

    HullView _source;
    Vector3 _point;
    Vector3 _normal;
    HullLists _a;
    HullLists _b;
    /// Per source vertex: its height above the plane, in lengths of the normal, and its index in its half.
    std::vector<float> _heights;
    std::vector<int> _oldToNewVertexMap;
    std::vector<CutEdge> _cutEdges;
};

}  // namespace julienne::Cleavix
