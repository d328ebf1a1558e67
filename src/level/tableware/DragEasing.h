#pragma once

#include "engine/core/Object.h"
#include "engine/math/Curve.h"
#include "engine/scene/Routine.h"

namespace julienne {

class Rigidbody;

/// Eases a body's drag and angular drag from what they are to `drag` and `angularDrag` along `curve`, over `duration`
/// seconds, and ends on the curve's end. It stops when the body goes. Containers use it to calm food they take.
Routine EaseDrag(Ref<Rigidbody> body, float drag, float angularDrag, Curve curve, float duration);

}  // namespace julienne
