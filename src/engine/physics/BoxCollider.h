#pragma once

#include "engine/physics/Collider.h"

namespace julienne {

/// A box around `Center()` in the node's frame.
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

    /// The shape's values; a copied mesh is shared.
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    MassProperties Mass(Vector3 scale) const override;
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, const Pose& frame, Pose& placement) const override;

private:
    Vector3 _center;
    Vector3 _size = Vector3::One();
};

}  // namespace julienne
