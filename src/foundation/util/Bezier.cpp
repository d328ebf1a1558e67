/*
 * Evaluates quadratic and cubic Bezier curves as weighted sums of their control points, and
 * measures cubic ones by adding up straight chords between sampled points. Both GetBezierLength
 * overloads sample through the cubic GetPoint, so apart from rounding they approach the true
 * length from below. No state is kept between calls.
 */
#include "foundation/util/Bezier.h"

#include <cmath>

namespace julienne {

Vector3 Bezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

Vector3 Bezier::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return (p1 - p0) * (2.0f * (1.0f - t)) + (p2 - p1) * (2.0f * t);
}

Vector3 Bezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Vector3 Bezier::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

float Bezier::GetBezierLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float precision) {
    // Only the first entry and the count matter: each pass keeps the old points and adds the midpoints between them.
    std::vector<Vector3> points{p0, p3};
    float length = Distance(p0, p3);
    float previous = 0;
    float step = 1;
    for (int pass = 1; pass <= MAX_ITERATIONS + 1; ++pass) {
        if (std::abs(length - previous) <= precision) return length;
        step /= 2;
        std::vector<Vector3> halved;
        halved.reserve(points.size() * 2 - 1);
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            halved.push_back(points[i]);
            // Only the odd multiples of the halved step are new. In the second pass step is 0.25,
            // so i = 0 and 1 add t = 0.25 and 0.75 to the ends and the middle.
            halved.push_back(GetPoint(p0, p1, p2, p3, 2.0f * static_cast<float>(i) * step + step));
        }
        halved.push_back(p3);
        previous = length;
        length = GetApproximatedLength(halved);
        points = std::move(halved);
    }
    return length;
}

float Bezier::GetBezierLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int subDivisions) {
    const float step = 1.0f / static_cast<float>(subDivisions > 0 ? subDivisions : 1);
    Vector3 previous = p0;
    float length = 0;
    float t = 0;
    // Rounding may leave the summed t just short of 1 after the last step. One more round then
    // runs, and GetPoint clamps its t, so the walk still ends on p3.
    do {
        t += step;
        const Vector3 point = GetPoint(p0, p1, p2, p3, t);
        length += Distance(point, previous);
        previous = point;
    } while (t < 1.0f);
    return length;
}

float Bezier::GetApproximatedLength(const std::vector<Vector3>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

}  // namespace julienne
