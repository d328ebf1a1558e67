#include "cutting/FleshUvMapper.h"

#include <algorithm>

namespace julienne {
namespace {

/// How a plane meets a mesh.
struct Section {
    /// Where the mesh's edges cross it.
    std::vector<Vector3> points;
    /// The thickness of the thinner of the two sides.
    float depth = 0;
};

Section SectionOf(const Mesh& mesh, const Plane& plane) {
    std::vector<float> heights;
    heights.reserve(mesh.vertices.size());
    float above = 0, below = 0;
    for (Vector3 vertex : mesh.vertices) {
        heights.push_back(plane.SignedDistance(vertex));
        above = std::max(above, heights.back());
        below = std::max(below, -heights.back());
    }
    Section section{{}, std::min(above, below)};
    for (size_t first = 0; first < mesh.triangles.size(); first += 3) {
        for (size_t corner = 0; corner < 3; ++corner) {
            const int from = mesh.triangles[first + corner], to = mesh.triangles[first + (corner + 1) % 3];
            if (heights[from] < 0 || heights[to] >= 0) continue;
            const float share = heights[from] / (heights[from] - heights[to]);
            section.points.push_back(LerpUnclamped(mesh.vertices[from], mesh.vertices[to], share));
        }
    }
    return section;
}

}  // namespace

Cleavix::CapMapping FleshUvMapper::Map(std::span<const Vector3> points, Vector3 planeNormal) const {
    const Plane plane(planeNormal, points.front());
    const Section section = body ? SectionOf(*body, plane) : Section{};
    const bool isAlong = std::abs(Dot(plane.normal, axis)) < alongCosine;
    const Rect& picture = section.depth < coreDepth ? shallow : (isAlong ? along : across);

    // A round food's section is symmetrical about the axis's shadow, so in this frame its bounds fit it closely.
    Frame frame;
    frame.bitangent = ProjectOnPlane(axis, plane.normal).Normalized();
    if (frame.bitangent == Vector3::Zero()) frame.bitangent = Perpendicular(plane.normal);
    frame.tangent = Cross(plane.normal, frame.bitangent);
    const Rect bounds = BoundsOf(frame.Project(section.points));

    // Stalks and leaves lie outside the section and take the colour of the picture's edge.
    std::vector<Vector2> uvs = frame.Project(points);
    for (Vector2& uv : uvs) {
        const Vector2 share = ShareOf(uv, bounds);
        uv = picture.Min() + picture.Size() * Vector2(Clamp01(share.x), Clamp01(share.y));
    }
    return ForBothHalves(frame, uvs);
}

void FleshUvMapper::CopyFrom(const Component& source, const CopyMap&) {
    const auto& other = static_cast<const FleshUvMapper&>(source);
    body = other.body;
    axis = other.axis;
    across = other.across;
    along = other.along;
    shallow = other.shallow;
    alongCosine = other.alongCosine;
    coreDepth = other.coreDepth;
}

}  // namespace julienne
