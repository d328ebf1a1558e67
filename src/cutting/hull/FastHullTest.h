#pragma once

#include "cutting/hull/IHull.h"
#include "cutting/hull/PooledLists.h"

namespace julienne::Cleavix {

struct HullLists;

/// `FastHull` on lists lent by the scene's type pools, so that repeated cuts reuse their storage. It carries no vertex
/// colours, and a channel is present when its list has entries. Its halves are never made into pieces.
class FastHullTest : public IHull {
public:
    /// Its own limits; the knife sets only those of `FastHull`.
    static constexpr float smallestValidLength = 1e-5f;
    static constexpr float smallestValidRatio = 5e-5f;

    /// Takes its six lists from the pools.
    FastHullTest();
    ~FastHullTest() override { Clear(); }
    FastHullTest(const FastHullTest&) = delete;
    FastHullTest& operator=(const FastHullTest&) = delete;

    /// Holds the mesh's positions, triangles and each channel that the mesh has.
    void SetRef(const Mesh& mesh);
    /// Empties the lists, to be filled as a half of `reference`.
    void SetRef(const FastHullTest& reference);
    /// Gives the lists back to their pools; the hull is empty from then on. Calling it again does nothing, so that no
    /// list goes back twice.
    void Clear();

    /// Empty once cleared.
    std::span<const Vector3> Vertices() const;

    bool IsEmpty() const override;
    MeshPtr GetMesh() const override;
    SplitResult Split(Vector3 localPointOnPlane, Vector3 localPlaneNormal, bool fillCut, const UvMapper* uvMapper,
                      const ColorMapper* colorMapper) override;

private:
    bool IsCleared() const { return !_vertices; }
    HullLists Lists();

    bool _isValid = true;
    // Null once cleared.
    PooledList<Vector3> _vertices;
    PooledList<Vector3> _normals;
    PooledList<Color32> _colors;
    PooledList<Vector2> _uvs;
    PooledList<int> _indices;
    PooledList<Vector4> _tangents;
    Ref<Pool<PoolableVector3List>> _cachedVector3Pool;
    Ref<Pool<PoolableVector2List>> _cachedVector2Pool;
    Ref<Pool<PoolableColor32List>> _cachedColor32Pool;
    Ref<Pool<PoolableIntList>> _cachedIntPool;
    Ref<Pool<PoolableVector4List>> _cachedVector4Pool;
};

}  // namespace julienne::Cleavix
