#pragma once

#include "cutting/hull/IHull.h"

namespace julienne::Cleavix {

/// `FastHull` that first deals its vertices in an `AssignVerticesJob`. There is no worker yet, so the job runs in the
/// calling thread, and its results are not read. Its cuts report no cap centre. Nothing in the game makes one.
class FastHullJob : public IHull {
public:
    /// Its own limits; the knife sets only those of `FastHull`.
    static constexpr float smallestValidLength = 1e-5f;
    static constexpr float smallestValidRatio = 5e-5f;

    explicit FastHullJob(Mesh mesh, bool isValid = true) : _mesh(std::move(mesh)), _isValid(isValid) {}

    const std::vector<Vector3>& Vertices() const { return _mesh.vertices; }

    bool IsEmpty() const override;
    MeshPtr GetMesh() const override;
    SplitResult Split(Vector3 localPointOnPlane, Vector3 localPlaneNormal, bool fillCut, const UvMapper* uvMapper,
                      const ColorMapper* colorMapper) override;
    /// The hull's own job step, which has nothing to do.
    void Execute() {}

    /// Appends every element of `list` to `native`.
    template <class T>
    static void Copy(const std::vector<T>& list, std::vector<T>& native) {
        native.insert(native.end(), list.begin(), list.end());
    }

private:
    void RunAssignVerticesJob(Vector3 pointOnPlane, Vector3 planeNormal) const;

    Mesh _mesh;
    bool _isValid;
};

}  // namespace julienne::Cleavix
