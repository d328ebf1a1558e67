#include "foundation/util/Bezier.h"

#include <cmath>
#include <vector>

namespace julienne {

Vector3 Bezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

Vector3 Bezier::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return (p1 - p0) * (2 * (1 - t)) + (p2 - p1) * (2 * t);
}

Vector3 Bezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vector3 Bezier::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}

float Bezier::GetBezierLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float precision) {
    std::vector<Vector3> points{p0, p3};
    float length = Distance(p0, p3);
    float previous = 0;
    float step = 1;
    for (int pass = 1; pass <= MAX_ITERATIONS + 1; ++pass) {
        if (std::abs(length - previous) <= precision) return length;
        step /= 2;
        std::vector<Vector3> finer;
        finer.reserve(points.size() * 2);
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            finer.push_back(points[i]);
            finer.push_back(GetPoint(p0, p1, p2, p3, 2 * static_cast<float>(i) * step + step));
        }
        finer.push_back(p3);
        previous = length;
        length = GetApproximatedLength(finer);
        points = std::move(finer);
    }
    return length;
}

float Bezier::GetBezierLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int subDivisions) {
    if (subDivisions <= 0) return 0;
    const float step = 1.0f / static_cast<float>(subDivisions);
    Vector3 previous = p0;
    float length = 0;
    for (int i = 1; i <= subDivisions; ++i) {
        const Vector3 point = GetPoint(p0, p1, p2, p3, step * static_cast<float>(i));
        length += Distance(point, previous);
        previous = point;
    }
    return length;
}

float Bezier::GetApproximatedLength(std::span<const Vector3> points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

}  // namespace julienne
