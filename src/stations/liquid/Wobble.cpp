/*
 * Turns the position and rotation of the liquid's surface pivot into shader values for one mesh
 * and places an optional flat surface object to match. SetLiquidTransform does the work and
 * expects a pivot already moved for the frame.
 */
#include "stations/liquid/Wobble.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"

namespace julienne {
namespace {

const PropertyId& WobbleXId() {
    static const PropertyId id("_WobbleX");
    return id;
}
const PropertyId& WobbleZId() {
    static const PropertyId id("_WobbleZ");
    return id;
}
const PropertyId& FillAmountId() {
    static const PropertyId id("_FillAmount");
    return id;
}

constexpr float kRadiansToDegrees = 57.29578f;

}  // namespace

void Wobble::OnStart() {
    if (!_renderer) _renderer = GetNode().Get<Renderer>();
}

void Wobble::OnUpdate() { _time += Time::Delta(); }

void Wobble::SetLiquidTransform(const Node& liquid) {
    // Looked up here as well, since this call can come before OnStart.
    if (!_renderer) _renderer = GetNode().Get<Renderer>();
    const Quaternion rotation = liquid.Rotation();
    const Vector3 up = rotation * Vector3::Up();
    _wobbleAmountX = up.x;
    _wobbleAmountZ = up.z;
    const Vector3 wobble = rotation * _wobbleVector;
    // Replaces whatever SetFillAmount stored. A pivot 0.2 above this node gives 0.2, and the
    // shader receives -0.2.
    fillAmount = liquid.Position().y - GetNode().Position().y;
    if (Renderer* renderer = _renderer.Get()) {
        _propertyBlock = renderer->properties;
        _propertyBlock.SetFloat(WobbleXId(), wobble.x);
        _propertyBlock.SetFloat(WobbleZId(), wobble.y);
        _propertyBlock.SetFloat(FillAmountId(), -fillAmount);
        renderer->properties = _propertyBlock;
    }
    RotateWaterSurface();
}

void Wobble::RotateWaterSurface() {
    Node* surface = waterSurfaceTransform.Get();
    if (!surface) return;
    // The sideways parts of the up vector serve as radians, which is close for small tilts: an x
    // of 0.1 turns the surface by about -5.7 degrees around z.
    surface->SetRotation(Quaternion::Euler(_wobbleAmountZ * kRadiansToDegrees, 0, _wobbleAmountX * -kRadiansToDegrees));
    // Back to the parent's origin first, or the offset below would add up frame after frame.
    surface->SetLocalPosition({});
    surface->SetPosition(surface->Position() + Vector3{0, fillAmount, 0});
}

void Wobble::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const Wobble&>(source);
    maxWobble = other.maxWobble;
    wobbleSpeed = other.wobbleSpeed;
    recovery = other.recovery;
    waterSurfaceTransform = map(other.waterSurfaceTransform);
    fillAmount = other.fillAmount;
}

}  // namespace julienne
