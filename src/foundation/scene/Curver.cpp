/*
 * Samples a Bezier curve by repeated interpolation on a scratch copy of the control points, one
 * copy for each sample.
 */
#include "foundation/scene/Curver.h"

#include <algorithm>
#include <cmath>

namespace julienne {

std::vector<Vector3> Curver::MakeSmoothCurve(const std::vector<Vector3>& points, float smoothness) {
    std::vector<Vector3> curve;
    if (points.empty()) return curve;
    smoothness = std::max(smoothness, 1.0f);
    const size_t n = points.size();
    // Halves round to even by default: 3 points at smoothness 1.5 give 4.5, so 4 samples.
    const int count = static_cast<int>(std::nearbyint(static_cast<float>(n) * smoothness));
    curve.reserve(static_cast<size_t>(count));
    std::vector<Vector3> work;
    for (int i = 0; i < count; ++i) {
        // A lone sample would divide by zero, so it takes the curve's start.
        const float t = count == 1 ? 0 : static_cast<float>(i) / static_cast<float>(count - 1);
        // De Casteljau: fold the points together level by level.
        work = points;
        for (size_t level = n - 1; level >= 1; --level) {
            for (size_t j = 0; j < level; ++j) work[j] = work[j] * (1 - t) + work[j + 1] * t;
        }
        curve.push_back(work[0]);
    }
    return curve;
}

}  // namespace julienne
