#pragma once

#include "engine/physics/Collider.h"

namespace julienne {

/// A rounded rod along one of the node's axes; `Height()` is its whole length, caps included.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    Axis Direction() const { return _direction; }
    void SetDirection(Axis direction);

    /// The shape's values; a copied mesh is shared.
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    MassProperties Mass(Vector3 scale) const override;
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, const Pose& frame, Pose& placement) const override;

private:
    /// Radius and straight length at that scale.
    std::pair<float, float> Scaled(Vector3 scale) const;
    Quaternion AxisRotation() const;

    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2;
    Axis _direction = Axis::Y;
};

}  // namespace julienne
