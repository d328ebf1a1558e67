/*
 * Declares a tween that holds a rectangle and two angle sets, and turns the rectangle's node
 * between them.
 */
#pragma once

#include "engine/canvas/RectTransform.h"
#include "foundation/tween/MTween.h"
#include "foundation/tween/TweenRotation.h"

namespace julienne {

/// `MTweenRotation` for a UI element.
class MTweenUIRotation final : public MTween {
public:
    using RotationType = TweenRotation::Type;

    julienne::Space space = julienne::Space::Self;
    // With Euler as the initial value, a swing through zero needs this set to Default.
    RotationType rotationType = RotationType::Euler;
    Ref<RectTransform> target;
    Vector3 startRotation;
    Vector3 endRotation;

    RectTransform* Target() const { return target; }
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    void UpdateInternal(float t) override;
};

}  // namespace julienne
