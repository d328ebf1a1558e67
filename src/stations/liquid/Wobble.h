#pragma once

#include "engine/math/Vector.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace julienne {

class Node;
class Renderer;

/// Keeps one liquid mesh's surface level with the container's surface pivot: the liquid shader clips the mesh at the
/// world height given by "_FillAmount". The motion fields are carried for authoring; the wobble itself is inert.
class Wobble : public Component {
public:
    float maxWobble = 0.03f;
    float wobbleSpeed = 1;
    float recovery = 1;
    /// A flat surface object kept at the liquid's level, optional.
    Ref<Node> waterSurfaceTransform;
    /// Height of the surface above this object's origin, in world units.
    float fillAmount = 0;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = value; }
    /// Places the surface at `liquid`'s world height and tells the shader.
    void SetLiquidTransform(const Node& liquid);
    void RotateWaterSurface();
    void StartWobble() {}
    void StopWobble() {}

    float WobbleAmountX() const { return _wobbleAmountX; }
    float WobbleAmountZ() const { return _wobbleAmountZ; }

    void OnStart() override;
    void OnUpdate() override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    Ref<Renderer> _renderer;
    Vector3 _lastPosition, _velocity, _lastRotation, _angularVelocity;
    float _wobbleAmountX = 0, _wobbleAmountZ = 0;
    float _wobbleAmountToAddX = 0, _wobbleAmountToAddZ = 0;
    float _pulse = 0;
    float _time = 0.5f;
    Vector3 _wobbleVector;
    PropertyBlock _propertyBlock;
};

}  // namespace julienne
