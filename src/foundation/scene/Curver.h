#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace julienne {

/// Smooth curves through control points.
class Curver {
public:
    /// The Bezier curve with `points` as its control points, sampled evenly in its parameter: about
    /// `points.size() * smoothness` samples (smoothness at least 1), the first and last being the end points.
    static std::vector<Vector3> MakeSmoothCurve(const std::vector<Vector3>& points, float smoothness);
};

}  // namespace julienne
