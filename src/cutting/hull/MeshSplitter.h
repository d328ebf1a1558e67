#pragma once

#include <vector>

#include "cutting/hull/CutOutline.h"
#include "engine/render/Mesh.h"

namespace julienne::Cleavix {

class ColorMapper;
class UvMapper;
struct ValidityLimits;

/// The steps of one split, for the hulls that keep their data as plain lists. Call them in the order declared.
class MeshSplitter {
public:
    struct Validity {
        bool a;
        bool b;
    };

    /// `a` and `b` start empty and get exactly the source's channels; `a` takes what lies on or above the plane.
    MeshSplitter(const Mesh& source, Vector3 pointOnPlane, Vector3 planeNormal, Mesh& a, Mesh& b);

    void AssignVertices();
    void AssignTriangles();
    /// Closes the cut on both halves and returns the cap's centre. Warns and leaves it open when a mapper is missing.
    Vector3 FillCutEdges(const UvMapper* uvMapper, const ColorMapper* colorMapper);
    Validity ValidateOutput(const ValidityLimits& limits) const;

private:
    bool IsAbove(int vertex) const { return _heights[vertex] >= 0; }
    Mesh& HalfOf(int vertex) const { return IsAbove(vertex) ? _a : _b; }
    /// `top` is alone on its side of the plane.
    void SplitTriangle(int top, int cw, int ccw);
    /// Adds the point where an edge crosses the plane to both halves, and returns it.
    Vector3 AddCrossing(int top, int bottom);
    bool HasMappers(const UvMapper* uvMapper, const ColorMapper* colorMapper) const;
    void AddCapChannels(const std::vector<Vector3>& points, const UvMapper* uvMapper, const ColorMapper* colorMapper);
    float LengthAlongAxis(const Mesh& half) const;

    const Mesh& _source;
    Vector3 _point;
    Vector3 _normal;
    Mesh& _a;
    Mesh& _b;
    /// Per source vertex: its height above the plane, in lengths of the normal, and its index in its half.
    std::vector<float> _heights;
    std::vector<int> _oldToNewVertexMap;
    std::vector<CutEdge> _cutEdges;
};

}  // namespace julienne::Cleavix
