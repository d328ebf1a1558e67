#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "pastry_and_decoration/decoration/IFoodDecoration.h"
#include "pastry_and_decoration/decoration/IFoodDecorationObject.h"

namespace julienne {

/// The piece of a single-piece decoration: it lies on the offer plate and flies onto the dish.
class FoodDecorationObject : public Component, public IFoodDecorationObject, public IDecorationPlateObject {
public:
    TransformData spawnTransformData;
    /// World axes, added to the landing point.
    Vector3 targetPositionOffset;
    /// Euler degrees, world.
    Vector3 targetRotation;
    Vector3 targetScale = Vector3::One();
    /// Plays the flight's sound and haptic; may be empty.
    std::function<void()> decorationFeedback;

    Node& Transform() const override { return GetNode(); }
    const TransformData& SpawnTransformData() const override { return spawnTransformData; }
    Vector3 TargetPositionOffset() const override { return targetPositionOffset; }
    Vector3 TargetRotation() const override { return targetRotation; }
    Vector3 TargetScale() const override { return targetScale; }
    void PlayDecorationFeedback() const override {
        if (decorationFeedback) decorationFeedback();
    }
};

}  // namespace julienne
