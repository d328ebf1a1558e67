#include "content/modelling/Paths.h"

#include <algorithm>
#include <cmath>

namespace julienne::content {
namespace {

/// Hermite segments whose tangents scale with the segment's length, so unevenly spaced points do not overshoot.
template <class Point>
std::vector<Point> Interpolate(const std::vector<Point>& points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    if (count < 2) return points;
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto slope = [&](int i) {
        const float span = Distance(at(i - 1), at(i)) + Distance(at(i), at(i + 1));
        return span > 0 ? (at(i + 1) - at(i - 1)) / span : Point{};
    };
    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const float reach = Distance(at(i), at(i + 1)) / 3;
        const Point a = at(i), b = at(i) + slope(i) * reach, c = at(i + 1) - slope(i + 1) * reach, d = at(i + 1);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps, s = 1 - t;
            curve.push_back(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

void AppendCorner(Outline& line, Vector2 before, Vector2 corner, Vector2 after, float radius, int steps) {
    // Just under half of each side, so that the roundings of neighbouring corners never meet.
    const auto towards = [&](Vector2 other) {
        const float length = Distance(corner, other);
        return length > 0 ? LerpUnclamped(corner, other, std::min(radius / length, 0.49f)) : corner;
    };
    if (radius <= 0) return line.push_back(corner);
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        line.push_back(
            LerpUnclamped(LerpUnclamped(towards(before), corner, t), LerpUnclamped(corner, towards(after), t), t));
    }
}

Vector2 OnCircle(float degrees) { return {CosDeg(degrees), SinDeg(degrees)}; }

}  // namespace

Outline Spline(const Outline& points, int steps) { return Interpolate(points, steps, false); }

Outline ClosedSpline(const Outline& points, int steps) { return Interpolate(points, steps, true); }

Path SplinePath(const Path& points, int steps) { return Interpolate(points, steps, false); }

Outline Fillet(const Outline& points, float radius, int steps) {
    if (points.size() < 3) return points;
    Outline line{points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        AppendCorner(line, points[i - 1], points[i], points[i + 1], radius, steps);
    }
    line.push_back(points.back());
    return line;
}

Outline ClosedFillet(const Outline& points, float radius, int steps) {
    Outline line;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        AppendCorner(line, points[(i + count - 1) % count], points[i], points[(i + 1) % count], radius, steps);
    }
    return line;
}

Outline Arc(Vector2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    Outline line;
    for (int step = 0; step <= steps; ++step) {
        line.push_back(centre + OnCircle(std::lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps)) * radius);
    }
    return line;
}

Outline Circle(float radius, int segments, Vector2 centre) {
    Outline line = Arc(centre, radius, 0, 360, segments);
    line.pop_back();
    return line;
}

Outline RoundedRectangle(Vector2 size, float radius, int steps) {
    radius = std::min(radius, 0.499f * std::min(size.x, size.y));
    Outline line;
    for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vector2 diagonal = OnCircle(degrees + 45);
        const Vector2 centre(Sign(diagonal.x) * (size.x / 2 - radius), Sign(diagonal.y) * (size.y / 2 - radius));
        const Outline corner = Arc(centre, radius, degrees, degrees + 90, radius > 0 ? steps : 1);
        line.insert(line.end(), corner.begin(), radius > 0 ? corner.end() : corner.begin() + 1);
    }
    return line;
}

Outline Star(int tips, float outerRadius, float innerRadius) {
    Outline line;
    for (int i = 0; i < 2 * tips; ++i) {
        line.push_back(OnCircle(90 + 180.0f * i / tips) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return line;
}

Outline Heart(float width) {
    Outline line = ClosedSpline({{0, -0.44f},
                                 {0.1f, -0.38f},
                                 {0.38f, -0.12f},
                                 {0.5f, 0.16f},
                                 {0.42f, 0.38f},
                                 {0.22f, 0.44f},
                                 {0.06f, 0.34f},
                                 {0, 0.29f},
                                 {-0.06f, 0.34f},
                                 {-0.22f, 0.44f},
                                 {-0.42f, 0.38f},
                                 {-0.5f, 0.16f},
                                 {-0.38f, -0.12f},
                                 {-0.1f, -0.38f}},
                                3);
    for (Vector2& point : line) point *= width;
    return line;
}

}  // namespace julienne::content
