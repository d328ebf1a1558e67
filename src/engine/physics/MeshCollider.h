#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace julienne {

/// Triangles taken as they are, hollow and concave: counters, floors, fixed walls. It never moves with a dynamic
/// body; under one it stands on its own and follows its node.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);

    /// The shape's values; a copied mesh is shared.
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    MassProperties Mass(Vector3 scale) const override { return {}; }
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, const Pose& frame, Pose& placement) const override;
    bool IsConcave() const override { return true; }

private:
    MeshPtr _mesh;
    mutable std::uint64_t _builtVersion = 0;
    mutable const Mesh* _builtMesh = nullptr;
    mutable std::vector<float> _vertices;
    mutable std::vector<int> _indices;
    mutable std::unique_ptr<btTriangleIndexVertexArray> _array;
    mutable std::unique_ptr<btBvhTriangleMeshShape> _tree;
};

}  // namespace julienne
