/*
 * Turns a mesh into a triangle collision shape, keeping the costly search tree apart from the
 * light wrapper that carries the scale. The first usable request copies the triangles into buffers
 * and builds a Bullet tree over them; later requests wrap that same tree with their own scale.
 * Setting another mesh only reports a shape change, and the copy is remade at the next request.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "engine/physics/detail/PhysicsObject.h"

namespace julienne {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vector3 scale, const Pose& frame, Pose& placement) const {
    if (!_mesh || _mesh->TriangleCount() == 0) return nullptr;
    if (std::min({scale.x, scale.y, scale.z}) < kMinExtent) return nullptr;
    // Address and version are both compared, so another mesh or a new version of the same one
    // forces a rebuild, while a change of scale does not.
    if (_builtMesh != _mesh.get() || _builtVersion != _mesh->Version() || !_tree) {
        _builtMesh = _mesh.get();
        _builtVersion = _mesh->Version();
        _vertices.clear();
        for (const Vector3& vertex : _mesh->vertices) _vertices.insert(_vertices.end(), {vertex.x, vertex.y, vertex.z});
        _indices = _mesh->triangles;
        // The array keeps pointers into both vectors, not copies, so they must not be resized
        // while the tree is in use.
        _array = std::make_unique<btTriangleIndexVertexArray>(_mesh->TriangleCount(), _indices.data(),
                                                              static_cast<int>(3 * sizeof(int)), _mesh->VertexCount(),
                                                              _vertices.data(), static_cast<int>(3 * sizeof(float)));
        _tree = std::make_unique<btBvhTriangleMeshShape>(_array.get(), true);
    }
    placement = frame;
    return std::make_unique<btScaledBvhTriangleMeshShape>(_tree.get(), ToBullet(scale));
}

void MeshCollider::CopyFrom(const Component& source, const CopyMap& map) {
    Collider::CopyFrom(source, map);
    const auto& other = static_cast<const MeshCollider&>(source);
    _mesh = other._mesh;
    ShapeChanged();
}

}  // namespace julienne
