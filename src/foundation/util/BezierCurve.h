#pragma once

#include <array>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace julienne {

/// A single cubic curve in the local space of its node.
class BezierCurve : public Component {
public:
    std::array<Vector3, 4> points;

    BezierCurve() { Reset(); }

    Vector3 GetPoint(float t) const;
    Vector3 GetVelocity(float t) const;
    Vector3 GetDirection(float t) const { return GetVelocity(t).Normalized(); }
    void Reset() { points = {Vector3{1, 0, 0}, Vector3{2, 0, 0}, Vector3{3, 0, 0}, Vector3{4, 0, 0}}; }
    void CopyFrom(const Component& source, const CopyMap&) override {
        points = static_cast<const BezierCurve&>(source).points;
    }
};

}  // namespace julienne
