/*
 * Holds a hull in lists borrowed from shared pools and splits it into two further hulls of the
 * same kind. The constructor takes the lists, `SetRef` empties or fills them, and `Clear` gives
 * them back, after which the hull reads as empty and cannot be filled again. `Split` lets a
 * `MeshSplitter` write straight into the lists of the two halves and caps the cut through
 * `TriangulatorTest`.
 */
#include "cutting/hull/FastHullTest.h"

#include "cutting/hull/MeshSplitter.h"
#include "cutting/hull/TriangulatorTest.h"

namespace julienne::Cleavix {
namespace {

template <class E>
void GiveBack(PooledList<E>& list) {
    // The list goes back before the pointer is reset, as it can no longer be reached afterwards.
    list->ReturnToPool();
    list.reset();
}

}  // namespace

FastHullTest::FastHullTest()
    : _cachedVector3Pool(ListPoolOf<Vector3>()),
      _cachedVector2Pool(ListPoolOf<Vector2>()),
      _cachedColor32Pool(ListPoolOf<Color32>()),
      _cachedIntPool(ListPoolOf<int>()),
      _cachedVector4Pool(ListPoolOf<Vector4>()) {
    // Six lists from five pools: positions and normals both come from the `Vector3` pool. They
    // stay borrowed until `Clear`.
    _vertices = PopList(_cachedVector3Pool.Get());
    _normals = PopList(_cachedVector3Pool.Get());
    _colors = PopList(_cachedColor32Pool.Get());
    _uvs = PopList(_cachedVector2Pool.Get());
    _indices = PopList(_cachedIntPool.Get());
    _tangents = PopList(_cachedVector4Pool.Get());
}

void FastHullTest::SetRef(const Mesh& mesh) {
    if (IsCleared()) return;
    // Empties the lists and marks the hull valid again, so a hull that was rejected can be reused.
    SetRef(*this);
    _vertices->assign(mesh.vertices.begin(), mesh.vertices.end());
    _indices->assign(mesh.triangles.begin(), mesh.triangles.end());
    _normals->assign(mesh.normals.begin(), mesh.normals.end());
    _colors->assign(mesh.colors.begin(), mesh.colors.end());
    _uvs->assign(mesh.uv.begin(), mesh.uv.end());
    _tangents->assign(mesh.tangents.begin(), mesh.tangents.end());
}

// The other hull's contents are not copied: this only resets the hull. `Split` uses it to ready
// both halves for the splitter.
void FastHullTest::SetRef(const FastHullTest&) {
    _isValid = true;
    if (IsCleared()) return;
    _vertices->clear();
    _normals->clear();
    _colors->clear();
    _uvs->clear();
    _indices->clear();
    _tangents->clear();
}

void FastHullTest::Clear() {
    if (IsCleared()) return;
    GiveBack(_vertices);
    GiveBack(_normals);
    GiveBack(_colors);
    GiveBack(_uvs);
    GiveBack(_indices);
    GiveBack(_tangents);
}

std::span<const Vector3> FastHullTest::Vertices() const {
    return IsCleared() ? std::span<const Vector3>() : std::span<const Vector3>(*_vertices);
}

bool FastHullTest::IsEmpty() const { return IsCleared() || !_isValid || _vertices->size() < 3 || _indices->size() < 3; }

// The lists are copied into the mesh, so it stays whole after `Clear` has returned them to the
// pools.
MeshPtr FastHullTest::GetMesh() const {
    if (IsCleared() || !_isValid) return nullptr;
    Mesh mesh;
    mesh.vertices = *_vertices;
    mesh.triangles = *_indices;
    mesh.normals = *_normals;
    mesh.colors = *_colors;
    mesh.tangents = *_tangents;
    mesh.uv = *_uvs;
    return Share(std::move(mesh));
}

// Must not be called on a cleared hull, as the list pointers are dereferenced unchecked. The
// splitter fills the hull through what is returned.
HullLists FastHullTest::Lists() { return {*_vertices, *_normals, *_colors, *_tangents, *_uvs, *_indices}; }

SplitResult FastHullTest::Split(Vector3 localPointOnPlane, Vector3 localPlaneNormal, bool fillCut,
                                const UvMapper* uvMapper, const ColorMapper*) {
    auto a = std::make_unique<FastHullTest>(), b = std::make_unique<FastHullTest>();
    a->SetRef(*this);
    b->SetRef(*this);
    // Without lists there is nothing to split, and the code below would dereference null pointers.
    // The caller still gets two hulls, both invalid and so empty.
    if (IsCleared()) {
        a->_isValid = b->_isValid = false;
        return {std::move(a), std::move(b), Vector3::Zero()};
    }

    // Colours stay behind, so no colour mapper is asked for.
    const HullView source{*_vertices, *_normals, {}, *_tangents, *_uvs, *_indices};
    MeshSplitter splitter(source, localPointOnPlane, localPlaneNormal, a->Lists(), b->Lists());
    splitter.AssignVertices();
    splitter.AssignTriangles();
    Vector3 center;
    if (fillCut && splitter.HasMappers(uvMapper, nullptr)) {
        // The outline works in the storage of two pooled lists, which go back afterwards.
        const PooledList<Vector3> points = PopList(_cachedVector3Pool.Get());
        const PooledList<int> edges = PopList(_cachedIntPool.Get());
        CutOutline outline{std::move(*points), std::move(*edges)};
        const auto triangulate = [](const CutOutline& cap, Vector3 planeNormal) {
            TriangulatorTest triangulator;
            triangulator.Initialize(cap.points, cap.edges, planeNormal);
            // Put in a vector of its own before `Release`, since the result has to outlive the
            // triangulator, which serves one cap.
            std::vector<int> triangles = triangulator.Fill().newTriangles;
            triangulator.Release();
            return triangles;
        };
        center = splitter.FillCutEdges(uvMapper, nullptr, triangulate, outline);
        // The storage, perhaps grown by the cut, moves back into the lists, so that the pools keep
        // its capacity. The casts assign the vector part alone and leave the rest of the pooled
        // list as it is. This must come after `FillCutEdges`, which works on the outline.
        static_cast<std::vector<Vector3>&>(*points) = std::move(outline.points);
        static_cast<std::vector<int>&>(*edges) = std::move(outline.edges);
        points->ReturnToPool();
        edges->ReturnToPool();
    }
    const MeshSplitter::Validity validity = splitter.ValidateOutput(smallestValidLength, smallestValidRatio);
    // `SetRef` marked both halves valid, so the verdict is written only now, when their lists are
    // complete.
    a->_isValid = validity.a;
    b->_isValid = validity.b;
    return {std::move(a), std::move(b), center};
}

}  // namespace julienne::Cleavix
