/*
 * Turns the mask's rectangle into planes that touch its outline, in the world space that a
 * painter's `clip` expects; round corners become short straight sides.
 */
#include "engine/canvas/Mask.h"

#include <algorithm>

namespace julienne {
namespace {

constexpr int kSidesPerRoundCorner = 6;

}  // namespace

std::vector<Plane> Mask::ClipPlanes() const {
    Node& node = GetNode();
    const Rect& rect = node.GetOrAdd<RectTransform>().GetRect();
    const Matrix4& toWorld = node.LocalToWorld();
    const Vector3 right = toWorld.MultiplyVector(Vector3::Right()).Normalized();
    const Vector3 facing = Cross(right, toWorld.MultiplyVector(Vector3::Up()).Normalized());
    if (rect.width <= 0 || rect.height <= 0 || facing == Vector3::Zero()) return {};

    // A radius of 30 in a 100 x 40 rectangle is cut to 20, so that opposite arcs cannot overlap.
    const float radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    const Vector2 toCorner = rect.Size() / 2 - Vector2{radius, radius};
    const int sides = radius > 0 ? 4 * kSidesPerRoundCorner : 4;
    std::vector<Plane> planes;
    for (int i = 0; i < sides; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(sides);
        const Vector2 outward{CosDeg(degrees), SinDeg(degrees)};
        const Vector2 touch = rect.Center() + toCorner * Vector2{Sign(outward.x), Sign(outward.y)} + outward * radius;
        // Uneven scaling would tilt a transformed `outward` away from the side's true normal, so
        // the side itself is transformed. In a mirrored node `facing` flips too, which keeps the
        // planes facing inwards.
        const Vector3 along = toWorld.MultiplyVector({-outward.y, outward.x, 0}).Normalized();
        planes.emplace_back(Cross(facing, along), toWorld.MultiplyPoint(Vector3(touch)));
    }
    return planes;
}

}  // namespace julienne
