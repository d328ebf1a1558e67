#pragma once

#include "cutting/hull/HullListPools.h"
#include "cutting/hull/IHull.h"

namespace julienne::Cleavix {

struct HullLists;
struct HullView;

/// `FastHull` on lists lent by the typed pools, so that repeated cuts reuse their storage. It carries no vertex
/// colours, and a channel is present when its list has entries. Its halves are never made into pieces.
class FastHullTest : public IHull {
public:
    /// Its own limits; the knife sets only those of `FastHull`.
    static constexpr float smallestValidLength = 1e-5f;
    static constexpr float smallestValidRatio = 5e-5f;

    /// Takes its six lists from `pools`.
    explicit FastHullTest(std::shared_ptr<HullListPools> pools = HullListPools::Shared());
    ~FastHullTest() override { Clear(); }
    FastHullTest(const FastHullTest&) = delete;
    FastHullTest& operator=(const FastHullTest&) = delete;

    /// Holds the mesh's positions, triangles and each channel that the mesh has.
    void SetRef(const Mesh& mesh);
    /// Empties the lists, to be filled as a half of `reference`.
    void SetRef(const FastHullTest& reference);
    /// Gives the lists back to their pools; the hull is empty afterwards. Calling it again does nothing.
    void Clear();

    const std::vector<Vector3>& Vertices() const { return _vertices; }

    bool IsEmpty() const override;
    MeshPtr GetMesh() const override;
    SplitResult Split(Vector3 localPointOnPlane, Vector3 localPlaneNormal, bool fillCut, const UvMapper* uvMapper,
                      const ColorMapper* colorMapper) override;

private:
    HullLists Lists();

    bool _isValid = true;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Color32> _colors;
    std::vector<Vector2> _uvs;
    std::vector<int> _indices;
    std::vector<Vector4> _tangents;
    /// Null once the lists have gone back.
    std::shared_ptr<HullListPools> _pools;
};

}  // namespace julienne::Cleavix
