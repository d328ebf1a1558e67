/*
 * Cuts each quad as a convex polygon and adds what is left to the sequence as triangles. The
 * graphic's own cuts come before the move to world space and the canvas's clip after it, because
 * each set of planes is given in its own space.
 */
#include "engine/canvas/Painter.h"

#include "engine/canvas/Align.h"

namespace julienne {

void Painter::AddQuad(const Rect& area, const Rect& uv, std::span<const Plane> cuts) {
    const Color32 faded = color.WithAlpha(color.a * _alpha);
    if (area.width <= 0 || area.height <= 0 || faded.a == 0) return;

    _polygon.clear();
    for (const Vector2 at : {Align::kBottomLeft, Align::kTopLeft, Align::kTopRight, Align::kBottomRight}) {
        _polygon.push_back({Vector3(area.Min() + area.Size() * at), uv.Min() + uv.Size() * at, faded, edge});
    }
    Clip(cuts);
    for (FlatVertex& vertex : _polygon) vertex.position = _toWorld.MultiplyPoint(vertex.position);
    Clip(_clip);

    _indices.clear();
    // A convex polygon splits into a fan around its first vertex: five vertices give 0 1 2, 0 2 3
    // and 0 3 4. Fewer than three give nothing.
    for (int i = 2; i < static_cast<int>(_polygon.size()); ++i) _indices.insert(_indices.end(), {0, i - 1, i});
    if (!_indices.empty()) _sequence.AddTriangles(_polygon, _indices, style);
}

void Painter::Clip(std::span<const Plane> planes) {
    for (const Plane& plane : planes) {
        _clipped.clear();
        for (std::size_t i = 0; i < _polygon.size(); ++i) {
            const FlatVertex& from = _polygon[i];
            const FlatVertex& to = _polygon[(i + 1) % _polygon.size()];
            const float fromSide = plane.SignedDistance(from.position);
            const float toSide = plane.SignedDistance(to.position);
            if (fromSide >= 0) _clipped.push_back(from);
            if ((fromSide >= 0) == (toSide >= 0)) continue;
            // Distances of 3 and -1 put the crossing at t = 0.75. Colour and edge are equal at all
            // vertices, so only position and uv are blended.
            const float t = fromSide / (fromSide - toSide);
            FlatVertex& crossing = _clipped.emplace_back(from);
            crossing.position = Lerp(from.position, to.position, t);
            crossing.uv = Lerp(from.uv, to.uv, t);
        }
        _polygon.swap(_clipped);
    }
}

}  // namespace julienne
