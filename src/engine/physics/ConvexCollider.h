#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace julienne {

/// The convex hull of a mesh, which may be made at run time and swapped on a live body. The hull keeps at most
/// `MaxPoints()` corners, chosen to span it, since every extra point costs in each contact. Flat and needle-thin
/// meshes work: they get a thin skin and a mass as if they had a little thickness.
class ConvexCollider : public Collider {
public:
    static constexpr int kDefaultMaxPoints = 24;

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);
    int MaxPoints() const { return _maxPoints; }
    void SetMaxPoints(int points);
    /// The hull's corners in the node's frame.
    const std::vector<Vector3>& HullPoints() const;
    /// The hull's faces as triangles of `HullPoints`, wound outwards: for drawing and debugging.
    const std::vector<int>& HullTriangles() const;

    /// The shape's values; a copied mesh is shared.
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    MassProperties Mass(Vector3 scale) const override;
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, const Pose& frame, Pose& placement) const override;

private:
    void BuildHull() const;

    MeshPtr _mesh;
    int _maxPoints = kDefaultMaxPoints;
    mutable std::uint64_t _builtVersion = 0;
    mutable const Mesh* _builtMesh = nullptr;
    mutable std::vector<Vector3> _points;
    /// The hull's faces as triangles, wound outwards.
    mutable std::vector<int> _triangles;
};

}  // namespace julienne
