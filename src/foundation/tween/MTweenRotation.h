#pragma once

#include "foundation/tween/MTween.h"
#include "foundation/tween/TweenRotation.h"

namespace julienne {

/// Turns a node between two sets of Euler angles in degrees; see `TweenRotation` for the two ways.
class MTweenRotation final : public MTween {
public:
    using RotationType = TweenRotation::Type;

    julienne::Space space = julienne::Space::Self;
    RotationType rotationType = RotationType::Euler;
    Ref<Node> target;
    Vector3 startRotation;
    Vector3 endRotation;

    Node* Target() const { return target; }
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    void UpdateInternal(float t) override;
};

}  // namespace julienne
