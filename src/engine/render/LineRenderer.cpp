/*
 * Turns a list of points into a ribbon of triangles that faces the viewer at each point. Its sides
 * depend on where the viewer is, so Collect builds it anew for the view it is given: it copies the
 * points, moves them to world space if needed, lets AppendRibbon fill a local mesh and passes that
 * on as a transient item.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/StandardMaterials.h"
#include "engine/render/View.h"
#include "engine/scene/Node.h"

namespace julienne {

void LineRenderer::AppendRibbon(Mesh& mesh, const std::vector<Vector3>& points, float width, Color color,
                                const View& view) {
    if (points.empty() || width <= 0) return;
    const auto toViewer = [&](Vector3 point) {
        return view.orthographic ? -view.Forward() : (view.position - point).Normalized();
    };
    const Color32 shade = color;
    // Indices count from here, so a mesh that already holds vertices can take another ribbon.
    const int first = mesh.VertexCount();
    const auto add = [&](Vector3 position, Vector2 uv) {
        mesh.vertices.push_back(position);
        mesh.uv.push_back(uv);
        mesh.colors.push_back(shade);
        mesh.normals.push_back(toViewer(position));
    };
    if (points.size() == 1) {
        // A lone point shows as a square, so that a line being drawn is seen from its first point.
        const Vector3 facing = toViewer(points[0]);
        const Vector3 side = Perpendicular(facing) * (width / 2);
        // The facing has unit length and is at right angles to the side, so this comes out half a
        // width long too.
        const Vector3 up = Cross(facing, side);
        add(points[0] - side - up, {0, 0});
        add(points[0] - side + up, {0, 1});
        add(points[0] + side + up, {1, 1});
        add(points[0] + side - up, {1, 0});
        mesh.triangles.insert(mesh.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        return;
    }

    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += Distance(points[i - 1], points[i]);
    float run = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) run += Distance(points[i - 1], points[i]);
        // A point's direction runs from its predecessor to its successor, so a bend is shared by
        // both segments; an end point has only its one segment to go by.
        const Vector3 along = (points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]).Normalized();
        Vector3 side = Cross(along, toViewer(points[i])).Normalized();
        // The cross product vanishes where the line runs straight at the viewer, which would pinch
        // the ribbon to nothing there.
        if (side == Vector3::Zero()) side = Perpendicular(along);
        // Points at distances 0, 1 and 4 get u 0, 0.25 and 1; if all coincide, u stays 0 instead
        // of dividing by zero.
        const float u = total > 0 ? run / total : 0;
        add(points[i] - side * (width / 2), {u, 0});
        add(points[i] + side * (width / 2), {u, 1});
    }
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        // Each point owns two vertices. With `first` 0, segment 1 starts at vertex 2 and gives the
        // triangles 2, 3, 5 and 2, 5, 4.
        const int at = first + i * 2;
        mesh.triangles.insert(mesh.triangles.end(), {at, at + 1, at + 3, at, at + 3, at + 2});
    }
}

void LineRenderer::Collect(const View& view, std::vector<DrawItem>& items) const {
    std::vector<Vector3> world = points;
    if (!worldSpace) {
        for (Vector3& point : world) point = GetNode().TransformPoint(point);
    }
    Mesh mesh;
    AppendRibbon(mesh, world, width, color, view);
    if (mesh.triangles.empty()) return;
    items.push_back(MakeTransientItem(std::move(mesh), StandardMaterials::Flat()));
}

void LineRenderer::CopyFrom(const Component& source, const CopyMap& map) {
    Renderer::CopyFrom(source, map);
    const auto& other = static_cast<const LineRenderer&>(source);
    points = other.points;
    worldSpace = other.worldSpace;
    width = other.width;
    color = other.color;
}

}  // namespace julienne
