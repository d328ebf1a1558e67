#pragma once

#include "engine/physics/Collider.h"

namespace julienne {

/// A ball; the largest axis of the node's scale sets its size.
class SphereCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    /// The shape's values; a copied mesh is shared.
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    MassProperties Mass(Vector3 scale) const override;
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, const Pose& frame, Pose& placement) const override;

private:
    float ScaledRadius(Vector3 scale) const;

    Vector3 _center;
    float _radius = 0.5f;
};

}  // namespace julienne
