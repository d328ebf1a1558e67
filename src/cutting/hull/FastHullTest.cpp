#include "cutting/hull/FastHullTest.h"

#include "cutting/hull/MeshSplitter.h"
#include "cutting/hull/TriangulatorTest.h"

namespace julienne::Cleavix {

FastHullTest::FastHullTest(std::shared_ptr<HullListPools> pools)
    : _vertices(pools->vector3.Pop()),
      _normals(pools->vector3.Pop()),
      _colors(pools->color32.Pop()),
      _uvs(pools->vector2.Pop()),
      _indices(pools->ints.Pop()),
      _tangents(pools->vector4.Pop()),
      _pools(std::move(pools)) {}

void FastHullTest::SetRef(const Mesh& mesh) {
    SetRef(*this);
    _vertices.assign(mesh.vertices.begin(), mesh.vertices.end());
    _indices.assign(mesh.triangles.begin(), mesh.triangles.end());
    _normals.assign(mesh.normals.begin(), mesh.normals.end());
    _colors.assign(mesh.colors.begin(), mesh.colors.end());
    _uvs.assign(mesh.uv.begin(), mesh.uv.end());
    _tangents.assign(mesh.tangents.begin(), mesh.tangents.end());
}

void FastHullTest::SetRef(const FastHullTest&) {
    _isValid = true;
    _vertices.clear();
    _normals.clear();
    _colors.clear();
    _uvs.clear();
    _indices.clear();
    _tangents.clear();
}

void FastHullTest::Clear() {
    if (!_pools) return;
    _pools->vector3.Push(_vertices);
    _pools->vector3.Push(_normals);
    _pools->color32.Push(_colors);
    _pools->vector2.Push(_uvs);
    _pools->ints.Push(_indices);
    _pools->vector4.Push(_tangents);
    _pools.reset();
}

bool FastHullTest::IsEmpty() const { return !_isValid || _vertices.size() < 3 || _indices.size() < 3; }

MeshPtr FastHullTest::GetMesh() const {
    if (!_isValid) return nullptr;
    Mesh mesh;
    mesh.vertices = _vertices;
    mesh.triangles = _indices;
    mesh.normals = _normals;
    mesh.colors = _colors;
    mesh.tangents = _tangents;
    mesh.uv = _uvs;
    return Share(std::move(mesh));
}

HullLists FastHullTest::Lists() { return {_vertices, _normals, _colors, _tangents, _uvs, _indices}; }

SplitResult FastHullTest::Split(Vector3 localPointOnPlane, Vector3 localPlaneNormal, bool fillCut,
                                const UvMapper* uvMapper, const ColorMapper*) {
    // A cleared hull has nothing to split, but its halves still need pools.
    const std::shared_ptr<HullListPools> pools = _pools ? _pools : HullListPools::Shared();
    auto a = std::make_unique<FastHullTest>(pools), b = std::make_unique<FastHullTest>(pools);
    a->SetRef(*this);
    b->SetRef(*this);

    // Colours stay behind, so no colour mapper is asked for.
    const HullView source{_vertices, _normals, {}, _tangents, _uvs, _indices};
    MeshSplitter splitter(source, localPointOnPlane, localPlaneNormal, a->Lists(), b->Lists());
    splitter.AssignVertices();
    splitter.AssignTriangles();
    Vector3 center;
    if (fillCut && splitter.HasMappers(uvMapper, nullptr)) {
        CutOutline outline{pools->vector3.Pop(), pools->ints.Pop()};
        const auto triangulate = [&pools](const CutOutline& cap, Vector3 planeNormal) {
            TriangulatorTest triangulator(pools);
            triangulator.Initialize(cap.points, cap.edges, planeNormal);
            std::vector<int> triangles = triangulator.Fill().newTriangles;
            triangulator.Release();
            return triangles;
        };
        center = splitter.FillCutEdges(uvMapper, nullptr, triangulate, outline);
        pools->vector3.Push(outline.points);
        pools->ints.Push(outline.edges);
    }
    const MeshSplitter::Validity validity = splitter.ValidateOutput(smallestValidLength, smallestValidRatio);
    a->_isValid = validity.a;
    b->_isValid = validity.b;
    return {std::move(a), std::move(b), center};
}

}  // namespace julienne::Cleavix
