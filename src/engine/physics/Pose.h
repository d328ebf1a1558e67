#pragma once

#include "engine/math/Quaternion.h"

namespace julienne {

/// A position and a rotation, without scale: where a body or a shape sits in some frame.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    Vector3 operator*(Vector3 point) const { return position + rotation * point; }
    /// `inner` first, then this.
    Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    Pose Inverse() const {
        const Quaternion inverse = rotation.Inverse();
        return {inverse * -position, inverse};
    }
};

}  // namespace julienne
