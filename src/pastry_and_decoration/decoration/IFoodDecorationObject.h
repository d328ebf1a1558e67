#pragma once

#include "engine/math/Vector.h"

namespace julienne {

class Node;

/// The piece of a single-piece decoration, as its decoration flies it: where and how it lands on the dish.
class IFoodDecorationObject {
public:
    virtual ~IFoodDecorationObject() = default;
    virtual Node& Transform() const = 0;
    /// World axes, added to the dish's decoration point.
    virtual Vector3 TargetPositionOffset() const = 0;
    /// Euler degrees, world.
    virtual Vector3 TargetRotation() const = 0;
    /// World scale on landing.
    virtual Vector3 TargetScale() const = 0;
    /// The flight's sound and haptic.
    virtual void PlayDecorationFeedback() const = 0;
};

}  // namespace julienne
