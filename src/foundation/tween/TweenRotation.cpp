/*
 * Default turns both angle sets into rotations and blends those; Euler blends the angles first and
 * converts once.
 */
#include "foundation/tween/TweenRotation.h"

namespace julienne {

Quaternion TweenRotation::Between(Type type, Vector3 startEuler, Vector3 endEuler, float t) {
    if (type == Type::Default) {
        return LerpUnclamped(Quaternion::Euler(startEuler), Quaternion::Euler(endEuler), t);
    }
    return Quaternion::Euler(Slerp(startEuler, endEuler, t));
}

}  // namespace julienne
