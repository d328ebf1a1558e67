#pragma once

#include "cutting/hull/IHull.h"

namespace julienne::Cleavix {

/// How thin a half may be along the cut's normal before it is rejected.
struct ValidityLimits {
    /// Of both halves together, in local units.
    float smallestValidLength = 1e-5f;
    /// One half's share of that.
    float smallestValidRatio = 5e-5f;
};

/// The hull that the game cuts with: a mesh's channels as plain lists. Splitting leaves it unchanged.
class FastHull : public IHull {
public:
    /// Shared by all hulls of the run; each new knife writes them.
    static ValidityLimits& Limits();

    explicit FastHull(Mesh mesh, bool isValid = true) : _mesh(std::move(mesh)), _isValid(isValid) {}

    const std::vector<Vector3>& Vertices() const { return _mesh.vertices; }

    bool IsEmpty() const override;
    MeshPtr GetMesh() const override;
    SplitResult Split(Vector3 localPointOnPlane, Vector3 localPlaneNormal, bool fillCut, const UvMapper* uvMapper,
                      const ColorMapper* colorMapper) override;

private:
    Mesh _mesh;
    bool _isValid;
};

}  // namespace julienne::Cleavix
