/*
 * Computes uvs and tangents for the corners of a cut face. Both mappers project the points onto
 * two axes in the cut's plane, measure the flat bounds, rescale the coordinates and hand the same
 * uvs to both halves. They differ in the rescaling: one fits the face into a texture rectangle,
 * the other keeps a fixed scale.
 */
#include "cutting/hull/UvMapper.h"

#include <algorithm>

namespace julienne::Cleavix {
namespace {

// An axis with a zero divisor gives 0, which keeps a face without width or height free of
// infinities.
Vector2 Divide(Vector2 value, Vector2 by) { return {by.x != 0 ? value.x / by.x : 0, by.y != 0 ? value.y / by.y : 0}; }

Rect Around(Vector2 center, Vector2 halfSize) { return Rect::FromMinMax(center - halfSize, center + halfSize); }

}  // namespace

UvMapper::Frame UvMapper::Frame::Of(Vector3 planeNormal) {
    Vector3 tangent = Cross(planeNormal, Vector3::Up());
    // A normal parallel to up has no cross product with it, so forward takes over. The normal must
    // not be zero.
    if (tangent == Vector3::Zero()) tangent = Cross(planeNormal, Vector3::Forward());
    return {tangent.Normalized(), Cross(tangent, planeNormal).Normalized()};
}

std::vector<Vector2> UvMapper::Frame::Project(std::span<const Vector3> points) const {
    std::vector<Vector2> flat;
    flat.reserve(points.size());
    for (Vector3 point : points) flat.emplace_back(Dot(point, tangent), Dot(point, bitangent));
    return flat;
}

Rect UvMapper::BoundsOf(std::span<const Vector2> points) {
    if (points.empty()) return {};
    Vector2 low = points.front(), high = low;
    for (Vector2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::FromMinMax(low, high);
}

Vector2 UvMapper::ShareOf(Vector2 point, const Rect& bounds) { return Divide(point - bounds.Min(), bounds.Size()); }

CapMapping UvMapper::ForBothHalves(const Frame& frame, const std::vector<Vector2>& uvs) {
    return {std::vector(uvs.size(), Vector4(frame.tangent, 1)), std::vector(uvs.size(), Vector4(frame.tangent, -1)),
            uvs, uvs};
}

CapMapping TargetUvMapper::Map(std::span<const Vector3> points, Vector3 planeNormal) const {
    const Frame frame = Frame::Of(planeNormal);
    std::vector<Vector2> uvs = frame.Project(points);
    Rect bounds = BoundsOf(uvs);
    // Widens the shorter side about the centre: a 4 by 2 face is measured against 4 by 4.
    if (square) bounds = Around(bounds.Center(), Vector2::One() * (std::max(bounds.width, bounds.height) / 2));
    if (centerMeshOrigo) {
        const Vector2 low = bounds.Min(), high = bounds.Max();
        // Makes the bounds symmetric about the origin: x from -1 to 3 becomes -3 to 3, placing the
        // origin at share 0.5. This replaces the square bounds, so their sides may differ again.
        bounds = Around({}, {std::max(std::abs(low.x), std::abs(high.x)), std::max(std::abs(low.y), std::abs(high.y))});
    }
    // For example, start 256, size 512 and share 0.5 in a texture of 1024 give 0.5.
    for (Vector2& uv : uvs) uv = Divide(targetStart + targetSize * ShareOf(uv, bounds), textureSize);
    return ForBothHalves(frame, uvs);
}

void TargetUvMapper::CopyFrom(const Component& source, const CopyMap&) {
    const auto& other = static_cast<const TargetUvMapper&>(source);
    textureSize = other.textureSize;
    targetStart = other.targetStart;
    targetSize = other.targetSize;
    square = other.square;
    centerMeshOrigo = other.centerMeshOrigo;
}

CapMapping WorldUvMapper::Map(std::span<const Vector3> points, Vector3 planeNormal) const {
    const Frame frame = Frame::Of(planeNormal);
    std::vector<Vector2> uvs = frame.Project(points);
    const Vector2 low = BoundsOf(uvs).Min();
    // The face's lowest corner gets uv 0: at scale 2, positions 2 and 5 become 0 and 6.
    for (Vector2& uv : uvs) uv = (uv - low) * scale;
    return ForBothHalves(frame, uvs);
}

void WorldUvMapper::CopyFrom(const Component& source, const CopyMap&) {
    scale = static_cast<const WorldUvMapper&>(source).scale;
}

}  // namespace julienne::Cleavix
