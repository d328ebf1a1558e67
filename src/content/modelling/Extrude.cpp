#include <algorithm>
#include <cmath>

#include "content/modelling/Shapes.h"
#include "cutting/hull/Triangulator.h"

namespace julienne::content {
namespace {

/// Cosine of the sharpest corner of an outline that is still shaded smoothly: 50 degrees.
constexpr float kCreaseCosine = 0.643f;
/// Limits how far the bevel reaches in at a sharp corner, in bevel widths.
constexpr float kLongestMitre = 2;

/// A corner of an outline. A hard corner is listed twice, once with each side's normal.
struct Corner {
    Vector2 point;
    Vector2 normal;
    /// Where the corner goes when the outline grows by one unit.
    Vector2 mitre;
};

/// Drops repeated points and makes the outline run counter-clockwise, or clockwise for a hole.
Outline Tidy(Outline outline, bool isHole) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - a.y * b.x;
    }
    if ((area < 0) != isHole) std::reverse(outline.begin(), outline.end());
    return outline;
}

std::vector<Corner> Corners(const Outline& outline, float bevel) {
    std::vector<Corner> corners;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vector2 in = outline[i] - outline[(i + count - 1) % count], out = outline[(i + 1) % count] - outline[i];
        const Vector2 inNormal = Vector2(in.y, -in.x).Normalized(), outNormal = Vector2(out.y, -out.x).Normalized();
        const float cosine = Dot(inNormal, outNormal);
        Vector2 mitre = (inNormal + outNormal) / std::max(1 + cosine, 2 / (kLongestMitre * kLongestMitre));
        // Around a tight bulge the bevel narrows, or its inner edge would cross itself.
        const float slide = bevel * Dot(mitre, in.Normalized());
        const float room = 0.48f * std::min(in.Magnitude(), out.Magnitude());
        if (slide > room) mitre *= room / slide;
        if (cosine < kCreaseCosine) {
            corners.push_back({outline[i], inNormal, mitre});
            corners.push_back({outline[i], outNormal, mitre});
        } else {
            const Vector2 normal = (inNormal * in.Magnitude() + outNormal * out.Magnitude()).Normalized();
            corners.push_back({outline[i], normal, mitre});
        }
    }
    return corners;
}

/// The cross-section of the rim from bottom to top: (inset, y) and the (outwards, up) parts of its normal.
std::vector<std::pair<Vector2, Vector2>> RimProfile(float height, float bevel, int steps) {
    if (bevel <= 0) return {{{0, -height / 2}, {1, 0}}, {{0, height / 2}, {1, 0}}};
    std::vector<std::pair<Vector2, Vector2>> profile;
    for (float side : {-1.0f, 1.0f}) {
        for (Vector2 normal : Arc({}, 1, side < 0 ? -90 : 0, side < 0 ? 0 : 90, steps)) {
            profile.push_back({{bevel * (1 - normal.x), side * (height / 2 - bevel) + bevel * normal.y}, normal});
        }
    }
    return profile;
}

Vector3 Place(const Corner& corner, Vector2 insetAndY) {
    const Vector2 flat = corner.point - corner.mitre * insetAndY.x;
    return {flat.x, insetAndY.y, flat.y};
}

Model Rim(const std::vector<Corner>& corners, const std::vector<std::pair<Vector2, Vector2>>& profile) {
    Model rim;
    for (const auto& [insetAndY, normal] : profile) {
        for (const Corner& corner : corners) {
            const Vector2 outwards = corner.normal * normal.x;
            rim.vertices.push_back({Place(corner, insetAndY), {outwards.x, normal.y, outwards.y}});
        }
    }
    const int count = static_cast<int>(corners.size());
    for (int low = 0; low + count < static_cast<int>(rim.vertices.size()); low += count) {
        for (int i = 0; i < count; ++i) {
            const int next = (i + 1) % count, high = low + count;
            if (corners[i].point == corners[next].point) continue;
            rim.indices.insert(rim.indices.end(), {low + i, high + i, high + next, low + i, high + next, low + next});
        }
    }
    return rim;
}

/// The flat underside, spanning the lowest ring of every rim.
Model Underside(const std::vector<std::vector<Corner>>& loops, Vector2 insetAndY) {
    const Vector3 down(0, -1, 0);
    std::vector<Vector3> points;
    std::vector<int> edges;
    for (const std::vector<Corner>& corners : loops) {
        const int first = static_cast<int>(points.size());
        for (size_t i = 0; i < corners.size(); ++i) {
            if (i > 0 && corners[i].point == corners[i - 1].point) continue;
            const int index = static_cast<int>(points.size());
            points.push_back(Place(corners[i], insetAndY));
            edges.insert(edges.end(), {index, index + 1});
        }
        edges.back() = first;
    }
    Model face;
    for (Vector3 point : points) face.vertices.push_back({point, down});
    face.indices = Cleavix::Triangulator(points, edges, down).Fill().newTriangles;
    return face;
}

}  // namespace

Model Extrude(const Outline& outline, float height, float bevel, const std::vector<Outline>& holes, int bevelSteps) {
    if (outline.size() < 3) return {};
    bevel = std::min(bevel, 0.49f * height);
    std::vector<std::vector<Corner>> loops{Corners(Tidy(outline, false), bevel)};
    for (const Outline& hole : holes) loops.push_back(Corners(Tidy(hole, true), bevel));
    const auto profile = RimProfile(height, bevel, bevelSteps);

    const Model underside = Underside(loops, profile.front().first);
    Model slab = underside + underside.Scale(1, -1, 1);
    for (const std::vector<Corner>& corners : loops) slab += Rim(corners, profile);

    const Bounds bounds = slab.GetBounds();
    return slab.MapUv([&](const Model::Vertex& vertex) {
        const Vector3 offset = vertex.position - bounds.Min();
        return Vector2(offset.x / bounds.size.x, offset.z / bounds.size.z);
    });
}

}  // namespace julienne::content
