/*
 * Builds shared shapes around the y axis and computes the masks and coordinates that skins and cut
 * faces are painted with. Turn underlies the round patterns, and Wheel folds a point into one
 * sector before Oval or Pip draws a motif there.
 */
#include "content/foods/FoodParts.h"

namespace julienne::content {

Model Turned(const Outline& profile, int segments, int steps) { return Lathe(Spline(profile, steps), segments); }

Model Lobed(const Model& body, int lobes, float depth) {
    return body
        .Deform([=](Vector3 p) {
            // The bracket runs from -1.3 in a crease to 0.7 on a lobe, which roughly keeps the
            // mean radius. A negative depth turns the creases into ridges.
            const float swell = 1 + depth * (2 * std::abs(CosDeg(180 * lobes * Turn(p.XZ()))) - 1.3f);
            return Vector3(p.x * swell, p.y, p.z * swell);
        })
        .Smooth();
}

Model Leaf(float length, float width, float curlDegrees, Color base, Color tip) {
    constexpr float kThicknessShare = 0.36f;
    return Lathe({{0, 0}, {0.34f, 0.08f}, {0.5f, 0.35f}, {0.42f, 0.62f}, {0.2f, 0.87f}, {0, 1}}, 4)
        .Scale(width * kThicknessShare, length, width)
        .Gradient(base, tip)
        .Bend(curlDegrees);
}

Model Whorl(const Model& leaf, int count, float leanDegrees, Vector2 root, float turnDegrees) {
    return leaf.Rotate(0, 0, -leanDegrees).Move(root.x, root.y, 0).Ring(count).Rotate(0, turnDegrees, 0);
}

Model Stalk(float y, float length, float radius, Color color) {
    const Path path{{0, y, 0}, {0.04f * length, y + 0.5f * length, 0}, {0.25f * length, y + length, 0}};
    return Sweep(
               path, [radius](float t) { return radius * (0.85f + 0.3f * t); }, 8)
        .Paint(color);
}

float Turn(Vector2 point) { return std::atan2(point.y, point.x) / (2 * kPi); }

Vector2 Wheel(Vector2 point, int count, float phase) {
    // With 4 sectors a point at 100 degrees is at 1.11 sectors, 0.11 past the nearest whole one,
    // and comes back at 10 degrees.
    const float sectors = Turn(point) * count + phase;
    const float degrees = 360 * (sectors - std::round(sectors)) / count;
    return Vector2(CosDeg(degrees), SinDeg(degrees)) * point.Magnitude();
}

float Oval(Vector2 point, Vector2 centre, Vector2 radii, float softness) {
    const Vector2 offset = point - centre;
    return Below(Vector2(offset.x / radii.x, offset.y / radii.y).Magnitude(), 1, softness);
}

float Pip(Vector2 point, Vector2 centre, Vector2 radii) {
    const float width = Lerp(0.35f, 1.2f, InverseLerp(-radii.x, radii.x, point.x - centre.x));
    return Oval(point, centre, {radii.x, radii.y * width});
}

Vector2 Staggered(Vector2 uv, int columns, int rows) {
    // An odd row is shifted by half a column; whole columns let the pattern close at the seam.
    const float row = std::floor(uv.y * rows), column = uv.x * columns + row / 2;
    return {column - std::floor(column) - 0.5f, uv.y * rows - row - 0.5f};
}

// Turn jumps from 0.5 to -0.5 on the -x side, and noise that tiles hides it.
float Rays(Vector2 point, int count) { return TilingNoise({Turn(point), point.Magnitude()}, count, 2); }

}  // namespace julienne::content
